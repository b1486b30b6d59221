// The forwarding rules that need no window, as tables of cases.
#include <gtest/gtest.h>

#include <string>

#include "app/forwarding/ForwardingRules.h"

namespace {

// Stored 0 reads as prohibited with no action, 1 to 3 as allowed with actions 1, 0 and 2, and any
// value outside 0 to 3, such as 4 or -1, leaves both choices unset at -1.
TEST(FreeTensou, StoredValuesShowAsPermissionAndFailureAction) {
    struct Case {
        int stored;
        int permission;
        int failure;
    };
    const Case cases[] = {
        {0, 0, -1}, {1, 1, 1}, {2, 1, 0}, {3, 1, 2}, {4, -1, -1}, {-1, -1, -1},
    };
    for (const Case& c : cases) {
        const FreeTensouChoice choice = DecodeFreeTensou(c.stored);
        EXPECT_EQ(choice.nPermission, c.permission) << c.stored;
        EXPECT_EQ(choice.nFailure, c.failure) << c.stored;
    }
}

// Permission 0 always stores 0; allowed with action 0, 1 or 2 stores 2, 1 or 3. With no action
// chosen, the destination page's value is stored, so {1,-1} on page 3 stores 3.
TEST(FreeTensou, ChoicesStoreTheirCodeAndAllowedWithoutActionKeepsThePageValue) {
    struct Case {
        FreeTensouChoice choice;
        int fromDestinationPage;
        int stored;
    };
    const Case cases[] = {
        {{0, -1}, 3, 0}, {{0, 2}, 3, 0},   // prohibited wins over any action
        {{1, 0}, 3, 2},  {{1, 1}, 3, 1}, {{1, 2}, 2, 3},
        {{1, -1}, 3, 3}, {{1, -1}, 2, 2},  // allowed without an action
        {{-1, -1}, 2, 2},                   // nothing chosen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeFreeTensou(c.choice, c.fromDestinationPage), c.stored)
            << c.choice.nPermission << "/" << c.choice.nFailure << " page " << c.fromDestinationPage;
    }
    // Every stored value comes back unchanged through the page.
    for (int stored = 0; stored <= 3; ++stored) EXPECT_EQ(EncodeFreeTensou(DecodeFreeTensou(stored), 2), stored);
    // A yes (1) stores 3 and a no (0) stores 2, the same codes as allowed with action 2 and action
    // 0.
    EXPECT_EQ(FreeTensouFromFailureQuestion(1), 3);
    EXPECT_EQ(FreeTensouFromFailureQuestion(0), 2);
}

// Stored 1 to 4 are radio rows 0 to 3. Stored 0 and the out-of-range 5 both give -1, and index -1
// stores 0 again.
TEST(Talkie, StoredValueIsTheRadioIndexPlusOne) {
    const int stored[] = {0, 1, 2, 3, 4, 5};
    const int index[] = {-1, 0, 1, 2, 3, -1};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(TalkieIndexFromStored(stored[n]), index[n]) << stored[n];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TalkieStoredFromIndex(i), i + 1);
    EXPECT_EQ(TalkieStoredFromIndex(-1), 0);
}

// On separate ports, reading tel1 as bit 0 and tel2 as bit 1, each press steps the state 0, 1, 2,
// 3 and back to 0. In common mode tel2 is ignored: tel1 off goes to 3 and tel1 on goes to 0.
TEST(SetRelease, StatesCycleOrFollowTel1) {
    struct Case {
        int tel1, tel2;
        bool common;
        int next;
    };
    const Case cases[] = {
        {0, 0, false, 1}, {1, 0, false, 2}, {0, 1, false, 3}, {1, 1, false, 0},
        {0, 0, true, 3},  {1, 0, true, 0},  {0, 1, true, 3},  {1, 1, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextForwardingState(c.tel1, c.tel2, c.common), c.next) << c.tel1 << c.tel2 << c.common;
    }
}

// A port without a destination is left off and named, and no other port is
// switched on in its place; on separate ports the step says where the next
// press goes on from. In common mode both ports stay off.
TEST(SetRelease, APortWithoutADestinationIsLeftOffAlone) {
    // nMissingPorts is 1, 2 or 3 for port 1, port 2 or both. nResumeFrom is -1 unless a separate
    // port was skipped.
    struct Case {
        int from;
        bool common, dest1, dest2;
        int next, missing, resume;
    };
    // For example, from 2 with no port-1 destination the step would reach 3, so it stays at 2,
    // names port 1 and resumes from 3. In common mode a missing destination turns both ports off,
    // and nResumeFrom stays -1.
    const Case cases[] = {
        {0, false, true, true, 1, 0, -1},  {0, false, false, true, 0, 1, 1},   {1, false, false, true, 2, 0, -1},
        {2, false, false, true, 2, 1, 3},  {3, false, false, true, 0, 0, -1},  {1, false, true, false, 0, 2, 2},
        {2, false, true, false, 1, 2, 3},  {0, false, false, false, 0, 1, 1},  {0, true, true, true, 3, 0, -1},
        {0, true, true, false, 0, 2, -1},  {0, true, false, false, 0, 3, -1},  {1, true, false, false, 0, 0, -1},
    };
    for (const Case& c : cases) {
        const ForwardingStep step = NextForwardingStep(c.from, c.common, c.dest1, c.dest2);
        SCOPED_TRACE(std::to_string(c.from) + (c.common ? " common " : " ") + std::to_string(c.dest1) +
                     std::to_string(c.dest2));
        EXPECT_EQ(step.nState, c.next);
        EXPECT_EQ(step.nMissingPorts, c.missing);
        EXPECT_EQ(step.nResumeFrom, c.resume);
    }
}

// Only the empty code or exactly four digits 0 to 9 pass; *, #, letters, spaces and other lengths
// fail.
TEST(RemoteCodes, OnlyEmptyOrFourDigitsAreTaken) {
    struct Case {
        const char* code;
        bool taken;
    };
    const Case cases[] = {
        {"", true},      {"1234", true},   {"0000", true},  {"123", false}, {"12345", false},
        {"12*4", false}, {"12#4", false},  {"abcd", false}, {"1 34", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsAcceptableRemoteCode(c.code), c.taken) << c.code;
    EXPECT_TRUE(IsSameCodePair("1234", "1234"));
    // Two empty codes do not count as the same pair, though each one alone is acceptable.
    EXPECT_FALSE(IsSameCodePair("", ""));
    EXPECT_FALSE(IsSameCodePair("1234", "4321"));
}

TEST(ConfirmPictures, ChosenByRingsDestinationsAndFailureQuestion) {
    struct Case {
        const char* destination;
        const char* followOn;
        int rings;
        int yes;
        int bitmap;
        bool followOnLine;
    };
    // With no destination, the picture is 207 whatever the other inputs are. The follow-on line
    // shows only when both the destination and the follow-on number are set.
    const Case cases[] = {
        {"111", "222", 3, 1, 206, true}, {"111", "222", 3, 0, 214, true}, {"111", "", 3, 1, 213, false},
        {"111", "", 3, 0, 212, false},   {"111", "222", 0, 1, 211, true}, {"111", "222", 0, 0, 210, true},
        {"111", "", 0, 1, 209, false},   {"111", "", 0, 0, 208, false},   {"", "222", 3, 1, 207, false},
        {"", "", 0, 0, 207, false},
    };
    for (const Case& c : cases) {
        const ConfirmPicture p = ChooseConfirmPicture(c.destination, c.followOn, c.rings, c.yes);
        SCOPED_TRACE(c.bitmap);
        EXPECT_EQ(p.nBitmap, c.bitmap);
        EXPECT_EQ(p.bFollowOn, c.followOnLine);
        // 207 is the only picture without the destination line and the only one marked not
        // forwarded.
        EXPECT_EQ(p.bDestination, c.bitmap != 207);
        EXPECT_EQ(p.bNotForwarded, c.bitmap == 207);
    }
}

}  // namespace
