#pragma once

// What a form holds, private to the layer.
#include "component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

struct FormParts {
    struct Entry {
        TComponent* component;
        int line;
        bool claimed = false;
    };

    std::string fileName;
    int rootLine = 0;
    QWidget* window = nullptr; // deleted with the form, and its widgets with it
    std::vector<std::unique_ptr<TComponent>> components;
    std::map<std::string, Entry, std::less<>> byName;
};
