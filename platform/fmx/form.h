#pragma once

#include "component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QWidget;
struct FormParts;

// A form's layout text as compiled into the program (qv_add_form_resource
// in CMake makes one from a .fmx file).
struct TFormResource {
    const char* fileName;
    std::string_view text;
};

// A form's click handlers by name, for the layout's OnClick properties.
using TFormHandler = std::function<void(class TForm& form, TObject* Sender)>;
using TFormHandlers = std::vector<std::pair<std::string, TFormHandler>>;

// A window built from its layout. A derived form class passes its layout and
// handlers to the constructor, which creates every control the layout holds,
// and binds its fields with Bind in their initialisers:
//
//     class TMyForm : public TForm {
//     public:
//         TButton* OkButton = Bind<TButton>("OkButton");
//         void OkButtonClick(TObject* Sender);
//         explicit TMyForm(TComponent* Owner)
//             : TForm(Owner, MyFormLayout, {{"OkButtonClick", Handler(&TMyForm::OkButtonClick)}}) {}
//     };
//
// Everything must match in both directions: an unknown kind, property or
// handler, a malformed layout, a field with no object or of another kind,
// and (checked by TApplication::CreateForm) an object that no field binds,
// are each an Exception naming the file, line and name at fault.
class TForm : public TComponent {
  public:
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const char* kindName() const override { return "TForm"; }
    // The window, for the application and for tests.
    QWidget* Handle() const;

  protected:
    // Forms belong to the application that creates them (CreateForm), so the
    // owner is not kept.
    TForm(TComponent* Owner, const TFormResource& layout, const TFormHandlers& handlers);

    template <class T> T* Bind(std::string_view name)
    {
        TComponent& found = claim(name);
        if (T* typed = dynamic_cast<T*>(&found))
            return typed;
        wrongKind(found, T::ClassName);
    }

    template <class F> static TFormHandler Handler(void (F::*method)(TObject*))
    {
        return [method](TForm& form, TObject* sender) { (static_cast<F&>(form).*method)(sender); };
    }

  private:
    friend class TApplication;
    TComponent& claim(std::string_view name);
    [[noreturn]] void wrongKind(const TComponent& found, const char* wanted) const;
    // Throws for the first object of the layout that no field claimed.
    void checkAllClaimed() const;

    std::unique_ptr<FormParts> parts_;
};
