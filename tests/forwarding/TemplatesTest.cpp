// The forwarding templates: the dialog's items as given, and every page and
// confirmation control inside its template.
#include <gtest/gtest.h>

#include "platform/text/Cp932.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"

using platform::DialogItem;
using platform::DialogTemplate;

namespace {

const DialogItem* FindItem(const DialogTemplate& t, int id, const char* utf8 = nullptr) {
    for (const DialogItem& item : t.items) {
        if (item.id == id && (!utf8 || platform::Cp932ToUtf8(item.text) == utf8)) return &item;
    }
    return nullptr;
}

TEST(ForwardingTemplates, DialogItemsAreWhereTheyBelong) {
    const DialogTemplate* t = res::ForwardingDialogTemplate(res::IDD_FORWARDING);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(platform::Cp932ToUtf8(t->caption), "着信転送／フリー転送");
    EXPECT_EQ(t->cx, 303);
    EXPECT_EQ(t->cy, 279);
    struct Case {
        int id;
        const char* text;
        int x, y, cx, cy;
        bool hidden;
    };
    const Case cases[] = {
        {1, "OK", 185, 250, 50, 15, false},
        {2, "ｷｬﾝｾﾙ", 241, 250, 50, 15, false},
        {1003, "", 15, 25, 275, 215, false},
        {1004, "セット／解除", 194, 5, 45, 15, false},
        {1006, "あなたのできる転送はフリー転送です。", 10, 10, 180, 10, false},
        {1005, "", 250, 9, 18, 10, false},
        {1007, "", 269, 9, 18, 10, false},
        {-1, "", 245, 5, 45, 15, false},
        {-1, "識別転送", 25, 247, 55, 10, false},
        {-1, "（ﾌﾟﾗｲﾍﾞｰﾄｺｰﾙ）", 25, 257, 55, 8, false},
        {1021, "TEL1", 83, 246, 20, 10, false},
        {1022, "TEL2", 83, 260, 20, 10, false},
        {1010, "する", 105, 245, 25, 10, false},
        {1009, "しない", 132, 245, 30, 10, false},
        {1012, "する", 105, 259, 25, 10, false},
        {1011, "しない", 132, 259, 30, 10, false},
        {1037, "", 0, 0, 303, 279, true},
        {1036, "", 10, 252, 170, 23, true},
        {1035, "", 6, 149, 163, 49, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
        const DialogItem* item = FindItem(*t, c.id, c.text);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->x, c.x);
        EXPECT_EQ(item->y, c.y);
        EXPECT_EQ(item->cx, c.cx);
        EXPECT_EQ(item->cy, c.cy);
        EXPECT_EQ(item->hidden, c.hidden);
    }
    // The "しない" buttons start the private-call groups.
    EXPECT_TRUE(FindItem(*t, 1009)->style & platform::WS_GROUP);
    EXPECT_TRUE(FindItem(*t, 1011)->style & platform::WS_GROUP);
}

TEST(ForwardingTemplates, ControlsLieInsideTheirTemplates) {
    for (int id : {res::IDD_FORWARDING_DESTINATION, res::IDD_FORWARDING_TALKIE, res::IDD_FORWARDING_REMOTE,
                   res::IDD_FORWARDING_FREE_CONTROL, res::IDD_FORWARDING_CONFIRM, res::IDD_FORWARDING_CONFIRM_BOTH}) {
        const DialogTemplate* t = res::ForwardingDialogTemplate(id);
        ASSERT_NE(t, nullptr) << id;
        for (const DialogItem& item : t->items) {
            EXPECT_TRUE(item.x >= 0 && item.y >= 0 && item.x + item.cx <= t->cx && item.y + item.cy <= t->cy)
                << "template " << id << " item " << item.id << " " << platform::Cp932ToUtf8(item.text);
        }
    }
}

}  // namespace
