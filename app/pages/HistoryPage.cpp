/*
 * Builds the call history page as a check page with two boxes per port, keeping outgoing in bit 0
 * and incoming in bit 1 of the record value.
 */
#include "app/pages/HistoryPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::history;

// Outgoing, incoming. Values outside 0 to 3 leave the boxes as they were.
bool SplitHistory(int value, PortChecks& checks) {
    if (value < 0 || value > 3) return false;
    // For example, 3 checks both boxes, and 2 checks only incoming.
    checks[0] = value & 1;
    checks[1] = (value >> 1) & 1;
    return true;
}

// Outgoing plus twice incoming, so only incoming checked gives 2 and both give 3.
int JoinHistory(const PortChecks& checks) { return checks[0] + 2 * checks[1]; }

constexpr PortCheckPageData kPage = {res::IDD_HISTORY,
                                     22,
                                     2,
                                     {{{ids::kTel1Outgoing, ids::kTel1Incoming}, {ids::kTel2Outgoing, ids::kTel2Incoming}}},
                                     {SplitHistory, JoinHistory}};

}  // namespace

CHistoryPage::CHistoryPage() : CPortCheckPage(kPage) {}
