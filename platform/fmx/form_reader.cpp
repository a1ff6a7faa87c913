/*
 * Parses form layout text line by line into a FormObject tree, and defines the one error function
 * the layout layer throws through. Reader holds the current line and a cursor into it and offers
 * token steps (blanks, punctuation, names, values); readObject uses them recursively for each
 * object block, and readForm checks the text holds exactly one top-level object. Every failure
 * names the file and the current line.
 */
#include "form_reader.h"

#include "exception.h"

#include <charconv>
#include <set>

void throwFormError(const std::string& fileName, int line, const std::string& what)
{
    std::string message = fileName;
    if (line > 0)
        message += ":" + std::to_string(line);
    throw Exception(message + ": " + what);
}

namespace {

bool isNameStart(char c)
{
    // Names are ASCII only; any other byte ends a name or fails it.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isNameChar(char c)
{
    return isNameStart(c) || isDigit(c);
}
bool isBlank(char c)
{
    // '\r' counts as blank so that files with CRLF line ends parse the same.
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads one line at a time, with a cursor over it.
class Reader {
  public:
    Reader(std::string_view text, const std::string& fileName) : text_(text), file_(fileName) {}

    // Moves to the next line that isn't blank; false at the end of the text.
    bool nextLine()
    {
        while (next_ < text_.size()) {
            // With no newline left, find returns npos and min clamps it to the end; next_ then
            // passes the size and the loop ends.
            const std::size_t end = std::min(text_.find('\n', next_), text_.size());
            line_ = text_.substr(next_, end - next_);
            next_ = end + 1;
            // Blank lines are counted too, so reported numbers match the file's lines.
            ++number_;
            at_ = 0;
            skipBlanks();
            if (at_ < line_.size())
                return true;
        }
        return false;
    }

    int number() const { return number_; }
    [[noreturn]] void fail(const std::string& what) const { throwFormError(file_, number_, what); }

    void skipBlanks()
    {
        while (at_ < line_.size() && isBlank(line_[at_]))
            ++at_;
    }
    bool atEnd()
    {
        skipBlanks();
        return at_ >= line_.size();
    }
    void expectEnd()
    {
        if (!atEnd())
            fail("unexpected \"" + std::string(line_.substr(at_)) + "\"");
    }
    // Blanks before the character are skipped, so "a . b" and "a.b" read alike.
    bool take(char c)
    {
        skipBlanks();
        if (at_ < line_.size() && line_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    void expect(char c, const char* where)
    {
        if (!take(c))
            fail(std::string("expected '") + c + "' " + where);
    }
    std::string name(const char* what)
    {
        skipBlanks();
        const std::size_t from = at_;
        if (at_ < line_.size() && isNameStart(line_[at_]))
            while (at_ < line_.size() && isNameChar(line_[at_]))
                ++at_;
        // Nothing taken means the next character cannot start a name.
        if (from == at_)
            fail(std::string("expected ") + what);
        return std::string(line_.substr(from, at_ - from));
    }

    FormValue value()
    {
        skipBlanks();
        if (at_ >= line_.size())
            fail("expected a value");
        const char c = line_[at_];
        FormValue v;
        if (c == '\'') {
            v.type = FormValue::Text;
            v.text = quoted();
        } else if (c == '[') {
            ++at_;
            v.type = FormValue::Set;
            // "[]" gives an empty set; a trailing comma fails because a name must follow it.
            if (!take(']')) {
                do
                    v.items.push_back(name("a name in the set"));
                while (take(','));
                expect(']', "to close the set");
            }
        } else if (isNameStart(c)) {
            v.type = FormValue::Identifier;
            v.text = name("a value");
        } else {
            v.type = FormValue::Number;
            v.text = number(v.number);
        }
        return v;
    }

  private:
    std::string quoted()
    {
        std::string out;
        // A doubled quote is one quote in the text: 'it''s' gives it's. Text cannot continue onto
        // another line.
        for (++at_;; ++at_) {
            if (at_ >= line_.size())
                fail("text without its closing quote");
            if (line_[at_] == '\'') {
                if (at_ + 1 < line_.size() && line_[at_ + 1] == '\'') {
                    out += '\'';
                    ++at_;
                    continue;
                }
                ++at_;
                return out;
            }
            out += line_[at_];
        }
    }

    std::string number(double& out)
    {
        const std::size_t from = at_;
        if (line_[at_] == '+' || line_[at_] == '-')
            ++at_;
        const auto digits = [&] {
            const std::size_t start = at_;
            while (at_ < line_.size() && isDigit(line_[at_]))
                ++at_;
            return at_ > start;
        };
        // Digits are required on both sides of a point, so ".5" and "5." fail.
        bool ok = digits();
        if (ok && at_ < line_.size() && line_[at_] == '.') {
            ++at_;
            ok = digits();
        }
        const std::string written(line_.substr(from, at_ - from));
        if (!ok)
            fail("expected a value, found \"" + std::string(line_.substr(from)) + "\"");
        // from_chars takes no leading '+', and reads independently of the locale.
        const std::size_t skip = written[0] == '+' ? 1 : 0;
        const auto result = std::from_chars(written.data() + skip, written.data() + written.size(), out);
        // With no exponent in the grammar, only a digit string beyond double's range reaches this.
        if (result.ec != std::errc())
            fail("number out of range: " + written);
        return written;
    }

    std::string_view text_;
    // Held by reference, so the file name must outlive the Reader; readForm's parameter does.
    const std::string& file_;
    std::string_view line_;
    std::size_t next_ = 0;
    std::size_t at_ = 0;
    // Zero until the first line is read.
    int number_ = 0;
};

// On entry the reader stands just after the "object" keyword.
FormObject readObject(Reader& in, const std::string& fileName, int depth)
{
    // The root is depth 1, so at most maxFormDepth levels of objects are read and recursion stays
    // bounded.
    if (depth > maxFormDepth)
        in.fail("objects nested deeper than " + std::to_string(maxFormDepth));
    FormObject object;
    object.line = in.number();
    object.name = in.name("the object's name");
    in.expect(':', "between the object's name and its kind");
    object.kind = in.name("the object's kind");
    in.expectEnd();

    // Each object has its own set, so a child may repeat a parent's property names.
    std::set<std::string> seen;
    for (;;) {
        if (!in.nextLine())
            throwFormError(fileName, object.line, "object " + object.name + " has no \"end\"");
        const int line = in.number();
        std::string word = in.name("\"object\", \"end\" or a property");
        if (word == "end") {
            in.expectEnd();
            return object;
        }
        if (word == "object") {
            object.children.push_back(readObject(in, fileName, depth + 1));
            continue;
        }
        // Dotted parts are joined without blanks, so "Position . X" is stored as "Position.X".
        while (in.take('.'))
            word += "." + in.name("a property name after '.'");
        in.expect('=', "after the property name");
        FormProperty property{word, in.value(), line};
        in.expectEnd();
        // Duplicates are compared after joining, so "Size.Width" and "Size . Width" count as the
        // same property.
        if (!seen.insert(property.name).second)
            in.fail(property.name + " given twice for " + object.name);
        object.properties.push_back(std::move(property));
    }
}

} // namespace

FormObject readForm(std::string_view text, const std::string& fileName)
{
    Reader in(text, fileName);
    // Empty or all-blank text has no line to name.
    if (!in.nextLine())
        throwFormError(fileName, 0, "the layout is empty");
    // name fails first if the line does not start with a name at all; this catches any other word.
    if (in.name("\"object\"") != "object")
        in.fail("the layout must start with \"object\"");
    FormObject root = readObject(in, fileName, 1);
    // Only blank lines may follow the root's end.
    if (in.nextLine())
        in.fail("text after the form's \"end\"");
    return root;
}
