#pragma once
// The yellow panel in which the forwarding dialog shows its help texts. The
// window belongs to the shell; the dialog is given a way to make one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

class CHelpCaption {
public:
    virtual ~CHelpCaption() = default;
    // Creates the panel as a child of parent, hidden.
    virtual bool Create(platform::Hwnd parent) = 0;
    virtual platform::Hwnd Handle() const = 0;
    // Shows up to four CP932 lines covering anchor (the parent's client
    // coordinates); an empty anchor hides the panel.
    virtual void Show(const platform::Rect& anchor, const std::vector<std::string>& lines) = 0;
};

using HelpCaptionFactory = std::function<std::unique_ptr<CHelpCaption>()>;
