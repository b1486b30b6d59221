#pragma once
// The page " フリー転送制御 ": whether each port may use free forwarding,
// and (kept, never shown) what happens when a forwarding fails.
#include <functional>

#include "app/forwarding/ForwardingPage.h"

class CFreeControlPage : public CForwardingPage {
public:
    CFreeControlPage();

    // Always from each port's own record.
    void Load();
    void EnableControls(bool bContract);
    bool Take() { return UpdateData(true); }

    // A choice of permission tells the destination page's failure question.
    using FailureQuestionSink = std::function<void(int nPort, int nYes)>;
    void SetFailureQuestionSink(FailureQuestionSink sink) { m_failureSink = std::move(sink); }

    int m_nPermission[2] = {-1, -1};  // 0 prohibited, 1 allowed
    int m_nFailure[2] = {-1, -1};     // failure action 0 to 2, -1 none

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnPermission(int nPort, int nValue);

    FailureQuestionSink m_failureSink;
};
