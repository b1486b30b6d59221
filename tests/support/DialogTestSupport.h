#pragma once
// What the dialog tests share: a headless fixture, item builders and a
// dialog whose exchange and handlers a test supplies.
#include <gtest/gtest.h>

#include <functional>

#include "platform/dialog/DataExchange.h"
#include "platform/dialog/Dialog.h"
#include "platform/text/Cp932.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TestWindow.h"

namespace platform::test {

class DialogTestBase : public HeadlessTest {};

inline DialogTemplate PopupTemplate(int cx, int cy, std::vector<DialogItem> items) {
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = cx;
    t.cy = cy;
    t.caption = Utf8ToCp932("テスト");
    t.faceName = Utf8ToCp932("ＭＳ Ｐゴシック");
    t.items = std::move(items);
    return t;
}

inline DialogTemplate PageTemplate(std::vector<DialogItem> items) {
    DialogTemplate t = PopupTemplate(136, 155, std::move(items));
    t.style = WS_CHILD | DS_SETFONT | DS_3DLOOK | WS_VISIBLE;
    t.caption.clear();
    return t;
}

// A dialog whose data exchange is given by the test.
class TestDialog : public Dialog {
public:
    using Dialog::Dialog;
    std::function<void(DataExchange&)> exchange;
    std::function<bool()> initDialog;

protected:
    void DoDataExchange(DataExchange& dx) override {
        if (exchange) exchange(dx);
    }
    bool OnInitDialog() override { return initDialog ? initDialog() : Dialog::OnInitDialog(); }
};

}  // namespace platform::test
