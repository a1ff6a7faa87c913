#pragma once

#include <functional>
#include <string>

// The root of the framework's classes: what a click handler's Sender points to.
class TObject {
  public:
    virtual ~TObject() = default;
};

// A named part of a form, made from one object of its layout.
class TComponent : public TObject {
  public:
    const std::string& name() const { return name_; }
    // The layout kind that makes this component, as in "TButton".
    virtual const char* kindName() const = 0;

  protected:
    explicit TComponent(std::string name) : name_(std::move(name)) {}

  private:
    std::string name_;
};

// A click handler: the sending component, which the handlers don't use.
using TNotifyEvent = std::function<void(TObject* Sender)>;
