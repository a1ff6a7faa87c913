/*
 * Turns a parsed layout tree into a Qt window and the run-time library's components. Builder walks
 * the tree depth first: the root sets the window's own properties, and each child is matched
 * against the kinds table, created under its parent widget, registered in FormParts::byName and
 * has each property checked against what its kind allows. Geometry, ranges and radio groups are
 * gathered in a Pending record and applied once all of an object's properties are read. TabOrder
 * values are collected on the way and chained into Qt's focus order only after the whole tree
 * exists.
 */
#include "form_builder.h"

#include "controls.h"
#include "dialogs.h"
#include "exception.h"
#include "qt_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// Bounds every position, size, margin and client size read from the layout.
constexpr int maxCoordinate = 100000;

// The properties every visual control takes.
const std::vector<std::string_view> controlProperties = {
    "Position.X", "Position.Y",   "Size.Width",  "Size.Height",   "TabOrder",
    "Align",      "Margins.Left", "Margins.Top", "Margins.Right", "Margins.Bottom",
};

// One row per layout kind: the name compared with the object's kind, its factory, whether it is a
// visual control (takes controlProperties, has a widget and may hold children), and its own extra
// properties.
struct Kind {
    const char* name;
    std::unique_ptr<TComponent> (*make)(std::string name, QWidget* parent);
    bool visual;
    std::vector<std::string_view> properties; // beyond controlProperties for a visual kind
};

template <class T> std::unique_ptr<TComponent> makeControl(std::string name, QWidget* parent)
{
    return std::make_unique<T>(std::move(name), parent);
}
// Dialogs ignore the parent widget, so they take no place in the widget tree.
template <class T> std::unique_ptr<TComponent> makeDialog(std::string name, QWidget*)
{
    return std::make_unique<T>(std::move(name));
}

const std::vector<Kind>& kinds()
{
    // A function-local static, built on first use and shared by every form.
    static const std::vector<Kind> table = {
        {TPanel::ClassName, makeControl<TPanel>, true, {}},
        {TGroupBox::ClassName, makeControl<TGroupBox>, true, {"Text"}},
        {TStatusBar::ClassName, makeControl<TStatusBar>, true, {"ShowSizeGrip"}},
        {TLabel::ClassName, makeControl<TLabel>, true, {"Text"}},
        {TEdit::ClassName, makeControl<TEdit>, true, {"Text"}},
        {TButton::ClassName, makeControl<TButton>, true, {"Text", "OnClick"}},
        {TCheckBox::ClassName, makeControl<TCheckBox>, true, {"Text", "IsChecked"}},
        {TRadioButton::ClassName, makeControl<TRadioButton>, true, {"Text", "IsChecked", "GroupName"}},
        {TSpinBox::ClassName, makeControl<TSpinBox>, true, {"Min", "Max", "Value"}},
        {TNumberBox::ClassName, makeControl<TNumberBox>, true, {"Min", "Max", "Value"}},
        {TOpenDialog::ClassName, makeDialog<TOpenDialog>, false, {"Filter", "Title"}},
        {TSaveDialog::ClassName, makeDialog<TSaveDialog>, false, {"Filter", "Title"}},
    };
    return table;
}

// The only properties the root object may carry.
const std::vector<std::string_view> windowProperties = {"Caption", "ClientWidth", "ClientHeight", "BorderStyle"};

bool listed(const std::vector<std::string_view>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Settings of one object that take effect once all its properties are read,
// so that their order in the file doesn't matter.
struct Pending {
    // width and height are replaced by the widget's own size before properties are read, so an
    // object without Size.* keeps it.
    int x = 0, y = 0, width = 0, height = 0;
    int margins[4] = {0, 0, 0, 0}; // left, top, right, bottom
    // "None" keeps the geometry given by Position and Size.
    std::string align = "None";
    // Optional so finish can tell a missing Min or Max from a given one and keep the spin box's
    // own bound.
    std::optional<int> minimum, maximum, value;
    // Radio buttons without GroupName all share the group keyed by the empty string.
    std::string group;
};

class Builder {
  public:
    Builder(TForm& form, FormParts& parts, const TFormHandlers& handlers)
        : form_(form), parts_(parts), handlers_(handlers)
    {
    }

    void build(const FormObject& root)
    {
        // Only the control and dialog kind names are rejected here; any other kind name is
        // accepted for the root.
        if (std::any_of(kinds().begin(), kinds().end(), [&](const Kind& k) { return root.kind == k.name; }))
            fail(root.line, "the layout's first object is the form itself, not a " + root.kind);
        parts_.rootLine = root.line;
        // The window exists before the children so they have a parent, and the tab chain is built
        // last because it needs every widget and every TabOrder read.
        parts_.window = new QWidget;
        buildWindow(root);
        for (const FormObject& child : root.children)
            buildObject(child, parts_.window);
        chainTabOrder(root);
    }

  private:
    [[noreturn]] void fail(int line, const std::string& what) const { throwFormError(parts_.fileName, line, what); }

    void buildWindow(const FormObject& root)
    {
        QWidget& window = *parts_.window;
        // Starts from the new widget's default size, so a missing ClientWidth or ClientHeight
        // keeps that dimension.
        int width = window.width(), height = window.height();
        bool fixed = false;
        for (const FormProperty& p : root.properties) {
            if (!listed(windowProperties, p.name))
                fail(p.line, "the form has no property " + p.name);
            if (p.name == "Caption")
                window.setWindowTitle(text(p, root));
            else if (p.name == "ClientWidth")
                width = whole(p, root, 0, maxCoordinate);
            else if (p.name == "ClientHeight")
                height = whole(p, root, 0, maxCoordinate);
            else if (p.name == "BorderStyle")
                fixed = choice(p, root, {"Single", "Sizeable"}) == "Single";
        }
        // A fixed border: the window manager is told it can't be resized.
        if (fixed)
            window.setFixedSize(width, height);
        else
            window.resize(width, height);
    }

    void buildObject(const FormObject& object, QWidget* parent)
    {
        const auto kind =
            std::find_if(kinds().begin(), kinds().end(), [&](const Kind& k) { return object.kind == k.name; });
        if (kind == kinds().end())
            fail(object.line, "unknown kind " + object.kind + " of " + object.name);
        // Names must be unique because byName is the only way Bind and the tab order find a
        // component.
        if (const auto seen = parts_.byName.find(object.name); seen != parts_.byName.end())
            fail(object.line, "a second object named " + object.name + " (the first is on line " +
                                  std::to_string(seen->second.line) + ")");
        // A dialog has no widget, so its children would be created with a null parent.
        if (!kind->visual && !object.children.empty())
            fail(object.children.front().line, object.name + " is a " + object.kind + " and holds no objects");

        // Pushed before being registered: the unique_ptr keeps the object at one address even when
        // the vector grows, so the pointer stored in byName stays valid.
        parts_.components.push_back(kind->make(object.name, parent));
        TComponent& component = *parts_.components.back();
        parts_.byName.emplace(object.name, FormParts::Entry{&component, object.line});

        Pending pending;
        // A visual kind is taken to be a TControl, whose Handle is its widget.
        QWidget* widget = kind->visual ? static_cast<TControl&>(component).Handle() : nullptr;
        if (widget) {
            widget->setObjectName(QString::fromStdString(object.name));
            pending.width = widget->width();
            pending.height = widget->height();
        }
        for (const FormProperty& p : object.properties) {
            // This check is what keeps apply's casts consistent with the kind; for example
            // IsChecked only reaches kinds whose rows list it, and OnClick only TButton.
            if (!listed(kind->properties, p.name) && !(kind->visual && listed(controlProperties, p.name)))
                fail(p.line, object.kind + " " + object.name + " has no property " + p.name);
            apply(component, widget, pending, object, p);
        }
        if (widget)
            finish(component, *widget, pending, object);
        // Children come after finish because Bottom and Client alignment read the parent's size,
        // which is final only once the parent's geometry is set.
        for (const FormObject& child : object.children)
            buildObject(child, widget);
    }

    void apply(TComponent& component, QWidget* widget, Pending& pending, const FormObject& object,
               const FormProperty& p)
    {
        const std::string& name = p.name;
        if (name == "Position.X")
            pending.x = whole(p, object, -maxCoordinate, maxCoordinate);
        else if (name == "Position.Y")
            pending.y = whole(p, object, -maxCoordinate, maxCoordinate);
        else if (name == "Size.Width")
            pending.width = whole(p, object, 0, maxCoordinate);
        else if (name == "Size.Height")
            pending.height = whole(p, object, 0, maxCoordinate);
        else if (name == "TabOrder")
            tabOrder_[&object] = whole(p, object, 0, INT_MAX);
        else if (name == "Align")
            pending.align = choice(p, object, {"None", "Bottom", "Client"});
        else if (name.starts_with("Margins."))
            pending.margins[name == "Margins.Left"    ? 0
                            : name == "Margins.Top"   ? 1
                            : name == "Margins.Right" ? 2
                                                      : 3] = whole(p, object, 0, maxCoordinate);
        else if (name == "Text")
            setText(*widget, text(p, object));
        else if (name == "IsChecked")
            static_cast<QAbstractButton*>(widget)->setChecked(boolean(p, object));
        else if (name == "GroupName")
            pending.group = text(p, object).toStdString();
        else if (name == "Min")
            pending.minimum = whole(p, object, INT_MIN, INT_MAX);
        else if (name == "Max")
            pending.maximum = whole(p, object, INT_MIN, INT_MAX);
        else if (name == "Value")
            pending.value = whole(p, object, INT_MIN, INT_MAX);
        else if (name == "ShowSizeGrip")
            static_cast<QStatusBar*>(widget)->setSizeGripEnabled(boolean(p, object));
        else if (name == "OnClick")
            static_cast<TButton&>(component).OnClick = handler(p, object);
        else if (name == "Filter")
            setFilter(static_cast<TCommonDialog&>(component), p, object);
        else if (name == "Title")
            static_cast<TCommonDialog&>(component).SetTitle(toUnicodeString(text(p, object)));
    }

    void finish(TComponent& component, QWidget& widget, const Pending& pending, const FormObject& object)
    {
        // With Align None the rectangle is exactly Position and Size.
        QRect geometry(pending.x, pending.y, pending.width, pending.height);
        const QWidget* parent = widget.parentWidget();
        const int left = pending.margins[0], top = pending.margins[1];
        const int right = pending.margins[2], bottom = pending.margins[3];
        // Bottom ignores Position, Size.Width and the top margin: in a 400 by 300 parent with
        // Size.Height 30, left and right margins 5 and bottom margin 0, the control gets QRect(5,
        // 270, 390, 30).
        if (pending.align == "Bottom")
            geometry =
                QRect(left, parent->height() - pending.height - bottom, parent->width() - left - right, pending.height);
        else if (pending.align == "Client")
            geometry = QRect(left, top, parent->width() - left - right, parent->height() - top - bottom);
        widget.setGeometry(geometry);

        if (auto* box = qobject_cast<QSpinBox*>(&widget)) {
            const int minimum = pending.minimum.value_or(box->minimum());
            const int maximum = pending.maximum.value_or(box->maximum());
            // A bound not given comes from the spin box itself: with Qt's default range 0 to 99,
            // Min 150 and no Max fails as Min 150 above Max 99.
            if (minimum > maximum)
                fail(object.line,
                     object.name + " has Min " + std::to_string(minimum) + " above Max " + std::to_string(maximum));
            box->setRange(minimum, maximum);
            if (pending.value)
                box->setValue(*pending.value); // held within the range
        }
        if (dynamic_cast<TRadioButton*>(&component)) {
            // One QButtonGroup per GroupName, parented to the window so Qt deletes it with the
            // window; buttons in different groups stay independent even as siblings.
            QButtonGroup*& group = radioGroups_[pending.group];
            if (!group)
                group = new QButtonGroup(parts_.window);
            group->addButton(static_cast<QAbstractButton*>(&widget));
        }
    }

    // Tab order: among siblings by TabOrder (those without one after, in
    // layout order), a container's controls right after the container.
    void chainTabOrder(const FormObject& root)
    {
        std::vector<QWidget*> order;
        collectTabOrder(root, order);
        // Each setTabOrder links one widget to the next, so focus follows the collected order.
        for (std::size_t i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }

    void collectTabOrder(const FormObject& object, std::vector<QWidget*>& order)
    {
        std::vector<const FormObject*> children;
        for (const FormObject& child : object.children)
            children.push_back(&child);
        // stable_sort keeps layout order among ties, and objects without TabOrder rank as INT_MAX:
        // children A with TabOrder 2, B with none and C with 0 come out C, A, B.
        std::stable_sort(children.begin(), children.end(), [&](const FormObject* a, const FormObject* b) {
            const auto place = [&](const FormObject* o) {
                const auto found = tabOrder_.find(o);
                return found == tabOrder_.end() ? INT_MAX : found->second;
            };
            return place(a) < place(b);
        });
        for (const FormObject* child : children) {
            // Dialogs are not TControl and are skipped.
            auto* control = dynamic_cast<TControl*>(parts_.byName.find(child->name)->second.component);
            if (!control)
                continue;
            // Only widgets that take tab focus join the chain, but containers are still descended
            // into, so a panel's controls follow the panel's place among its siblings.
            if (control->Handle()->focusPolicy() & Qt::TabFocus)
                order.push_back(control->Handle());
            collectTabOrder(*child, order);
        }
    }

    static void setText(QWidget& widget, const QString& text)
    {
        if (auto* label = qobject_cast<QLabel*>(&widget))
            label->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(&widget))
            box->setTitle(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(&widget))
            edit->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
            button->setText(text);
    }

    void setFilter(TCommonDialog& dialog, const FormProperty& p, const FormObject& object)
    {
        // The dialog's own Exception is rethrown with the layout's file and line.
        try {
            dialog.SetFilter(toUnicodeString(text(p, object)));
        } catch (const Exception& e) {
            fail(p.line, "Filter of " + object.name + ": " + e.Message.toUtf8());
        }
    }

    TNotifyEvent handler(const FormProperty& p, const FormObject& object)
    {
        // An empty allowed list accepts any identifier as the handler's name.
        const std::string name = choice(p, object, {});
        const auto found =
            std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& entry) { return entry.first == name; });
        if (found == handlers_.end())
            fail(p.line, "OnClick of " + object.name + " names " + name + ", which the form has no handler of");
        // The lambda copies the handler and captures the form by reference, so it does not depend
        // on handlers_, which refers to the constructor's argument and lasts only for the build.
        TForm& form = form_;
        TFormHandler method = found->second;
        return [&form, method](TObject* sender) { method(form, sender); };
    }

    // Value readers: each fails naming the property when the value is of
    // another type or out of range.
    int whole(const FormProperty& p, const FormObject& object, int lowest, int highest) const
    {
        const double n = p.value.number;
        // The range is checked before the cast, so the conversion never overflows int; 12.5 fails
        // the floor test and quoted text fails the type test.
        if (p.value.type != FormValue::Number || n != std::floor(n) || n < lowest || n > highest)
            fail(p.line, p.name + " of " + object.name + " must be a whole number from " + std::to_string(lowest) +
                             " to " + std::to_string(highest));
        return static_cast<int>(n);
    }

    QString text(const FormProperty& p, const FormObject& object) const
    {
        if (p.value.type != FormValue::Text)
            fail(p.line, p.name + " of " + object.name + " must be a quoted text");
        return QString::fromStdString(p.value.text);
    }

    bool boolean(const FormProperty& p, const FormObject& object) const
    {
        // Only the identifiers True and False are accepted; a quoted 'True' or true in lower case
        // fails.
        return choice(p, object, {"True", "False"}) == "True";
    }

    // An identifier, one of allowed unless that is empty.
    std::string choice(const FormProperty& p, const FormObject& object,
                       const std::vector<std::string_view>& allowed) const
    {
        // For Align the message reads, for example: Align of Panel1 must be None, Bottom or
        // Client.
        if (p.value.type != FormValue::Identifier || (!allowed.empty() && !listed(allowed, p.value.text))) {
            std::string what = p.name + " of " + object.name + " must be ";
            if (allowed.empty())
                what += "a name";
            for (std::size_t i = 0; i < allowed.size(); ++i)
                what += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") + std::string(allowed[i]);
            fail(p.line, what);
        }
        return p.value.text;
    }

    TForm& form_;
    FormParts& parts_;
    const TFormHandlers& handlers_;
    // tabOrder_ is keyed by tree node, radioGroups_ by GroupName; both live only for one build.
    std::map<const FormObject*, int> tabOrder_;
    std::map<std::string, QButtonGroup*> radioGroups_;
};

} // namespace

void buildForm(TForm& form, FormParts& parts, const FormObject& root, const TFormHandlers& handlers)
{
    // A temporary Builder, so its maps start empty for each form.
    Builder(form, parts, handlers).build(root);
}
