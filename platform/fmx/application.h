#pragma once

#include "component.h"
#include "exception.h"

#include <memory>
#include <vector>

class TForm;

// The application: its forms, its event loop and its exception display. One
// exists, reached through Application.
class TApplication : public TComponent {
  public:
    TApplication();
    ~TApplication() override;
    const char* kindName() const override { return "TApplication"; }

    // Starts the window system, with the face compiled into the program as
    // the font of every window. Further calls do nothing. Throws Exception
    // when that face can't be loaded.
    void Initialize();

    // Creates a form of class F, owned by the application, and stores it in
    // *reference. The first form created is the main window: closing it ends
    // Run. Throws Exception for a layout that doesn't fit the class.
    template <class F> void CreateForm(F** reference)
    {
        Initialize();
        auto form = std::make_unique<F>(this);
        F* created = form.get();
        adopt(std::move(form));
        *reference = created;
    }

    // Shows the main window and runs the event loop until it is closed.
    void Run();
    // Handles every pending event once, repaints included, and returns.
    void ProcessMessages();
    // Shows the exception's message in a message box over the main window.
    void ShowException(const Exception& exception);

    // Closes every form and the window system. The program's start-up code
    // calls it once FMXmain has returned: Qt must be gone before static
    // destruction begins, or its own statics are destroyed under it.
    void Shutdown();

    // Runs a handler; what it throws goes to ShowException instead of into
    // the event loop.
    void Dispatch(const TNotifyEvent& handler, TObject* sender);

    // The main window, or null before the first CreateForm.
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  private:
    void adopt(std::unique_ptr<TForm> form);

    struct WindowSystem;
    std::unique_ptr<WindowSystem> windowSystem_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* const Application;
