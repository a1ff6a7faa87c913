#include "application.h"

#include "form.h"
#include "qt_text.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace {

TApplication theApplication;

} // namespace

TApplication* const Application = &theApplication;

struct TApplication::WindowSystem {
    // QApplication keeps references to these for its whole life.
    int argc = 1;
    char* argv[2] = {program_invocation_short_name, nullptr};
    QApplication application{argc, argv};

    WindowSystem()
    {
        // The resource is compiled into this static library: naming it here
        // keeps the linker from dropping it.
        Q_INIT_RESOURCE(window_font);

        // The layout's label widths leave room for their captions in a narrow
        // face at 12 device-independent pixels, so the window brings its own
        // such face instead of taking whatever the machine has.
        const QStringList families = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFont(QStringLiteral(":/quorvane/window_font.ttf")));
        if (families.isEmpty())
            throw Exception("the window's font, compiled into the program, could not be loaded");
        QFont font(families.front());
        font.setPixelSize(12);
        QApplication::setFont(font);
    }
};

TApplication::TApplication() : TComponent("Application") {}

TApplication::~TApplication()
{
    // Too late to close Qt down safely (see Shutdown); a leak checker will
    // name the program that forgot to call it.
    for (std::unique_ptr<TForm>& form : forms_)
        (void)form.release();
    (void)windowSystem_.release();
}

void TApplication::Shutdown()
{
    // The windows go before the window system they live in.
    forms_.clear();
    windowSystem_.reset();
}

void TApplication::Initialize()
{
    if (!windowSystem_ && !QApplication::instance())
        windowSystem_ = std::make_unique<WindowSystem>();
}

void TApplication::adopt(std::unique_ptr<TForm> form)
{
    form->checkAllClaimed();
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (TForm* main = MainForm())
        main->Handle()->show();
    QApplication::exec();
}

void TApplication::ProcessMessages()
{
    QApplication::processEvents();
}

void TApplication::ShowException(const Exception& exception)
{
    if (!QApplication::instance()) {
        std::fprintf(stderr, "%s\n", exception.Message.toUtf8().c_str());
        return;
    }
    TForm* main = MainForm();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), toQString(exception.Message),
                    QMessageBox::Ok, main ? main->Handle() : nullptr);
    box.exec();
}

void TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender)
{
    // Nothing may unwind through Qt's event loop: what a handler throws is
    // shown here and the loop goes on.
    try {
        try {
            if (handler)
                handler(sender);
        } catch (const Exception& e) {
            ShowException(e);
        } catch (const std::exception& e) {
            ShowException(Exception(e.what()));
        } catch (...) {
            ShowException(Exception(""));
        }
    } catch (...) {
        // Showing it failed too (memory is gone); at least say so on stderr.
        std::fputs("quorvane: an error could not be shown\n", stderr);
    }
}
