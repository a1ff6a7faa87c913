/*
 * Helpers that let tests drive real Qt widgets the way a user would. runWidgetTests starts the
 * application object through a googletest environment, so that setup happens only when tests
 * actually run, and shuts it down after the last test. whenModal polls every 10 ms for a shown
 * modal window and runs a callback on it. It must be called before the call that opens the window,
 * because that call blocks in the window's own event loop, where the timer then fires. chooseFile,
 * click and typeInto feed input to widgets, and shownText reads back what a widget displays.
 */
#include "qt_driver.h"

#include "application.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// SetUp runs only once RUN_ALL_TESTS starts the tests, not when test names are merely listed, so
// listing creates no application.
class StartApplication : public testing::Environment {
  public:
    void SetUp() override { Application->Initialize(); }
};

} // namespace

int runWidgetTests(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // googletest takes ownership of the environment and deletes it.
    testing::AddGlobalTestEnvironment(new StartApplication);
    const int failed = RUN_ALL_TESTS();
    // Shutdown comes after every test has run, and the count of failures becomes the program's
    // exit status.
    Application->Shutdown();
    return failed;
}

std::shared_ptr<bool> whenModal(std::function<void(QWidget* modal)> answer)
{
    // The flag and the tries counter are shared pointers because the timer's lambda outlives this
    // call and the caller keeps reading the flag.
    auto answered = std::make_shared<bool>(false);
    auto* poll = new QTimer;
    // 2000 tries at 10 ms each gives the 20 seconds the header promises.
    auto triesLeft = std::make_shared<int>(2000); // 20 s, for a slow sanitizer build
    QObject::connect(poll, &QTimer::timeout, [poll, triesLeft, answered, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // An active modal widget can exist before it is shown, so answering waits until it is
        // visible.
        if (modal && modal->isVisible()) {
            // The timer is stopped before answer runs so it cannot fire again while answer's
            // events are processed; deleteLater is used because the timer is still emitting this
            // very signal.
            poll->stop();
            poll->deleteLater();
            *answered = true;
            answer(modal);
            // Never leave a test waiting on a window nobody closes.
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) {
                ADD_FAILURE() << "the modal window stayed open";
                dialog->reject();
            }
        } else if (--*triesLeft == 0) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
    return answered;
}

void chooseFile(QWidget* modal, const QString& path)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // Typed into the name field, as a user would.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
}

void click(QWidget* widget)
{
    // Qt's radio buttons and check boxes take clicks on their mark and text
    // only, so aim at the mark.
    const bool marked = qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget);
    // x = 6 lands on the mark at the left edge; y is half the widget's height, so the click misses
    // if the widget has no real size.
    const QPoint at = marked ? QPoint(6, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void typeInto(QWidget* widget, const QString& text, bool commit)
{
    // Selecting everything first makes the typed keys replace the old text instead of being
    // inserted into it.
    if (auto* box = qobject_cast<QAbstractSpinBox*>(widget))
        box->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    QTest::keyClicks(widget, text);
    // Return is sent only when commit is true; otherwise the typed text stays in the edit as it
    // is.
    if (commit)
        QTest::keyClick(widget, Qt::Key_Return);
}

// Each kind is tested in turn, and the first match gives the text; any other widget kind yields an
// empty string.
QString shownText(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return {};
}
