// What all pages share: creation by the holder, the large-font template
// copy, keys that must not close a page, and sending through the main window.
#include "app/pages/SettingPages.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"
#include "tests/app/pages/PageFixture.h"

namespace {

namespace ids = res::page_ids;
using platform::Rect;

// A null page gives 0, so a spot without a page shows as 0.
std::vector<int> IdsOf(const std::vector<CSettingPage*>& pages) {
    std::vector<int> ids;
    for (CSettingPage* page : pages) ids.push_back(page ? page->TemplateId() : 0);
    return ids;
}

// Nineteen pages are created, not in template id order (169 down to 166 come in reverse). Each is
// a hidden child at 328, 58, sized to 136 by 155 dialog units mapped through its own font.
TEST_F(PageTest, CreatePagesMakesEveryPageAHiddenChildAtThePanel) {
    Connect();
    CSettingPages pages(session);
    pages.CreatePages(Host());
    auto created = pages.PagesInCreationOrder();
    EXPECT_EQ(IdsOf({created.begin(), created.end()}),
              (std::vector<int>{149, 150, 151, 152, 153, 154, 156, 157, 158, 159, 161, 162, 169, 168, 167, 166, 177,
                                178, 179}));
    for (CSettingPage* page : created) {
        SCOPED_TRACE(page->TemplateId());
        ASSERT_TRUE(platform::IsWindow(page->Handle()));
        EXPECT_EQ(platform::GetParent(page->Handle()), Host());
        EXPECT_FALSE(platform::IsWindowVisible(page->Handle()));
        Rect r = platform::MapWindowRect(platform::kNoWindow, Host(), platform::GetWindowRect(page->Handle()));
        EXPECT_EQ(r.left, 328);
        EXPECT_EQ(r.top, 58);
        EXPECT_EQ(r.Width(), page->MapDialogRect(0, 0, 136, 155).Width());
        EXPECT_EQ(r.Height(), page->MapDialogRect(0, 0, 136, 155).Height());
    }
    // The first ones created lie on top, and so first in the host's children.
    EXPECT_EQ(platform::GetChildren(Host()).front(), pages.m_pageSubAddress.Handle());
}

// Mapping spots to pages needs no windows. Spot -1 and spots past the last page give null. Motto
// spots 0 to 11 have pages (spot 4 gives 154 and spot 5 gives 153); Sarani spots 6 to 9 have none.
TEST_F(PageTest, SpotsShowThePagesOfTheirSubScreen) {
    CSettingPages pages(session);
    std::vector<CSettingPage*> motto, sarani;
    for (int spot = -1; spot <= 12; ++spot) motto.push_back(pages.MottoPage(spot));
    for (int spot = -1; spot <= 9; ++spot) sarani.push_back(pages.SaraniPage(spot));
    EXPECT_EQ(IdsOf(motto), (std::vector<int>{0, 149, 150, 151, 152, 154, 153, 156, 162, 157, 158, 161, 159, 0}));
    EXPECT_EQ(IdsOf(sarani), (std::vector<int>{0, 169, 167, 177, 178, 179, 166, 0, 0, 0, 0}));
}

// Each page must fit within 244 by 244 pixels, with every control inside the page's rectangle.
TEST_F(PageTest, EveryPageFitsThePanelWithItsControlsInside) {
    Connect();
    CSettingPages pages(session);
    pages.CreatePages(Host());
    for (CSettingPage* page : pages.PagesInCreationOrder()) {
        SCOPED_TRACE(page->TemplateId());
        Rect pageRect = platform::GetWindowRect(page->Handle());
        EXPECT_LE(pageRect.Width(), 244);
        EXPECT_LE(pageRect.Height(), 244);
        for (platform::Hwnd control : platform::GetChildren(page->Handle())) {
            Rect r = platform::GetWindowRect(control);
            // A combo box's template height holds its dropped-down list.
            if (platform::GetWindowClass(control)->name ==
                platform::ControlClassName(platform::ControlKind::ComboBox)) {
                // Keeping one pixel still checks that the combo box's top edge lies inside the
                // page.
                r.bottom = r.top + 1;
            }
            EXPECT_TRUE(r.left >= pageRect.left && r.top >= pageRect.top && r.right <= pageRect.right &&
                        r.bottom <= pageRect.bottom)
                << platform::GetDlgCtrlID(control);
        }
    }
}

// Each TEL1 button without text stands level with the TEL2 button that
// carries its row's text.
TEST_F(PageTest, BothColumnsOfRadioButtonsLineUpWithTheRowTexts) {
    struct Columns {
        int page;
        std::span<const int> tel1;
        std::span<const int> tel2;
    };
    const Columns columns[] = {
        {149, ids::subaddress::kTel1Rows, ids::subaddress::kTel2Rows},
        {150, ids::inline_bell::kTel1Rows, ids::inline_bell::kTel2Rows},
        {151, ids::fax_mukodou::kTel1Rows, ids::fax_mukodou::kTel2Rows},
        {152, ids::hassinnsya_no::kTel1Rows, ids::hassinnsya_no::kTel2Rows},
        {156, ids::tone_palse::kTel1Rows, ids::tone_palse::kTel2Rows},
        {157, ids::sikibetu_tyakusinn::kTel1Rows, ids::sikibetu_tyakusinn::kTel2Rows},
        {167, ids::hook::kTel1Rows, ids::hook::kTel2Rows},
        {168, ids::free_tensou::kTel1Rows, ids::free_tensou::kTel2Rows},
        {169, ids::kisyu::kTel1Rows, ids::kisyu::kTel2Rows},
        {178, ids::local_disconnect::kTel1Rows, ids::local_disconnect::kTel2Rows},
        {179, ids::bell_frequence::kTel1Rows, ids::bell_frequence::kTel2Rows},
    };
    Connect();
    CSettingPages pages(session);
    pages.CreatePages(Host());
    for (const Columns& c : columns) {
        CSettingPage* page = nullptr;
        // Finds the created page with this template id; ASSERT_TRUE below stops if there is none.
        for (CSettingPage* p : pages.PagesInCreationOrder()) {
            if (p->TemplateId() == c.page) page = p;
        }
        ASSERT_TRUE(page);
        for (size_t row = 0; row < c.tel1.size(); ++row) {
            Rect left = platform::GetWindowRect(page->GetDlgItem(c.tel1[row]));
            Rect right = platform::GetWindowRect(page->GetDlgItem(c.tel2[row]));
            // Doubled centres (top + bottom) are compared to avoid halving, so a difference of 2
            // means the centres are 1 pixel apart.
            EXPECT_LE(std::abs((left.top + left.bottom) - (right.top + right.bottom)), 2) << c.page << " row " << row;
            // The TEL1 button may run at most 2 pixels into the TEL2 button.
            EXPECT_LE(left.right, right.left + 2) << c.page << " row " << row;
        }
    }
}

// A display with large fonts (120 dots per inch) gets every page with the
// 7-point font, so the pages keep about the size they have at 96.
TEST_F(PageTest, LargeFontDisplayCreatesEveryPageWithTheSevenPointFont) {
    // Both sets of pages are created at 120 dots per inch. Only the set given 120 switches font;
    // the other keeps 9 points, which is 9 * 120 / 72 = 15 pixels, so its pages come out larger.
    platform::headless::SetDpi(120);
    Connect();
    CSettingPages large(session);
    large.CreatePages(Host(), 120);
    CSettingPages normal(session);
    normal.CreatePages(Host());
    auto largePages = large.PagesInCreationOrder();
    auto normalPages = normal.PagesInCreationOrder();
    for (size_t i = 0; i < largePages.size(); ++i) {
        SCOPED_TRACE(largePages[i]->TemplateId());
        ASSERT_TRUE(largePages[i]->DialogFont());
        // A negative height is the character height in pixels, as in LOGFONT.
        EXPECT_EQ(largePages[i]->DialogFont()->Log().height, -platform::PointsToPixels(kLargeFontPointSize, 120));
        EXPECT_EQ(normalPages[i]->DialogFont()->Log().height, -platform::PointsToPixels(9, 120));
        Rect small = platform::GetWindowRect(largePages[i]->Handle());
        Rect big = platform::GetWindowRect(normalPages[i]->Handle());
        EXPECT_LT(small.Width(), big.Width());
        EXPECT_LT(small.Height(), big.Height());
        EXPECT_LE(small.Height(), 244);
    }
}

// At the default 96 dots per inch, 9 points is 9 * 96 / 72 = 12 pixels.
TEST_F(PageTest, NormalDisplayUsesTheTemplateFont) {
    Connect();
    CPortChoicePage page(kInlineBellPage);
    Create(page);
    EXPECT_EQ(page.DialogFont()->Log().height, -platform::PointsToPixels(9, 96));
}

// The focus is on a radio button of the page when the keys are pressed. Afterwards the page still
// exists and shows, and neither the main window nor the adapter received anything.
TEST_F(PageTest, EnterAndEscInsideAPageLeaveItOnScreen) {
    Connect();
    CPortChoicePage page(kInlineBellPage);
    CreateAndLoad(page);
    const int row = ids::inline_bell::kTel2Rows[0];
    Click(page, row);
    ASSERT_EQ(platform::GetFocus(), page.GetDlgItem(row));
    for (int key : {platform::VK_RETURN, platform::VK_ESCAPE}) {
        platform::headless::PressKey(key);
        platform::headless::RunUntilIdle();
        EXPECT_TRUE(platform::IsWindow(page.Handle()));
        EXPECT_TRUE(platform::IsWindowVisible(page.Handle()));
    }
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(Requested().empty());
}

// Store returns the commands the page sent, and Requested the ones the adapter saw; both hold the
// loaded values, one command per port.
TEST_F(PageTest, StoreWithoutChangesSendsThePageSettingOncePerPort) {
    Connect();
    CPortChoicePage page(kTonePalsePage);
    CreateAndLoad(page);
    EXPECT_EQ(Store(page), (std::vector<std::string>{"AT\\T1/9*80", "AT\\T2/9*80"}));
    EXPECT_EQ(Requested(), (std::vector<std::string>{"AT\\T1/9*80", "AT\\T2/9*80"}));
}

TEST_F(PageTest, PageWithoutTemplateIsNotCreated) {
    Connect();
    // 4242 names no dialog template, so CreatePage returns false and leaves no window.
    CPortChoicePage page({4242, 28, ids::inline_bell::kTel1Rows[0], ids::inline_bell::kTel2Rows[0], {RowIsValue, RowIsValue}});
    EXPECT_FALSE(page.CreatePage(Host()));
    EXPECT_FALSE(platform::IsWindow(page.Handle()));
}

}  // namespace
