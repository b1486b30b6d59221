#pragma once
// The rules of the forwarding dialog that need no window: how the free
// forwarding control is kept in one number, which state the set/release
// button moves to, which remote codes are taken, and which picture the
// confirmation shows.
#include <string>

// m_anaFreeTensou as the free forwarding page shows it.
struct FreeTensouChoice {
    int nPermission;  // 0 prohibited, 1 allowed
    int nFailure;     // 0 announcement, 1 disconnect tone, 2 ring the TEL port; -1 none
};

// The page's view of a stored value; values outside 0 to 3 show nothing
// chosen (permission and failure -1).
FreeTensouChoice DecodeFreeTensou(int nStored);
// The value to store: prohibited is 0; allowed with a failure action is its
// code; allowed without one (or nothing chosen) keeps nFromDestinationPage.
int EncodeFreeTensou(const FreeTensouChoice& choice, int nFromDestinationPage);
// What the destination page stores for its failure question (0 no, 1 yes).
int FreeTensouFromFailureQuestion(int nYes);

// m_anaTyakusinnTalkie and the announcement page's radio index; a stored
// value outside 1 to 4 selects no radio (-1), and no radio stores 0.
int TalkieIndexFromStored(int nStored);
int TalkieStoredFromIndex(int nIndex);

// The set/release button's next state (0 none, 1 TEL1, 2 TEL2, 3 both) from
// the two forwarding fields. In common mode both ports follow TEL1.
int NextForwardingState(int nTel1On, int nTel2On, bool bCommonMode);

// The button's step from state nFrom when a port can only be switched on
// with a destination: a port the next state would switch on without one is
// left off and named in nMissingPorts (bit 0 TEL1, bit 1 TEL2), and nothing
// else is switched on in its place; in common mode both ports then stay off.
// A step held back that way on separate ports gives in nResumeFrom the state
// it aimed at, from which the next press goes on (-1 otherwise), so every
// state the destinations allow is still reached.
struct ForwardingStep {
    int nState;
    int nMissingPorts;
    int nResumeFrom;
};
ForwardingStep NextForwardingStep(int nFrom, bool bCommonMode, bool bTel1HasDestination, bool bTel2HasDestination);

// "ＴＥＬ１、ＴＥＬ２" (CP932): the ports of nMissingPorts (bit 0 TEL1,
// bit 1 TEL2), as the message res::Msg::DestinationMissing names them.
std::string MissingPortNames(int nMissingPorts);

// A remote code is taken when empty or exactly four digits: the code goes
// into an AT command line, so nothing but digits may reach it.
bool IsAcceptableRemoteCode(const char* code);
// A set code refused for being the same as its release code.
bool IsSameCodePair(const char* setCode, const char* releaseCode);

// What the confirmation shows for one port.
struct ConfirmPicture {
    int nBitmap;         // 206 to 214
    bool bDestination;   // the destination line
    bool bFollowOn;      // the follow-on line
    bool bNotForwarded;  // "（転送されません）"
};
ConfirmPicture ChooseConfirmPicture(const char* destination, const char* followOn, int nRingCount, int nFailureYes);
