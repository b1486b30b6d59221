#pragma once
// コールバック条件: whether callback answers only callers who present their
// number (はい) or also the others, at the number in speed-dial slot 20
// (いいえ). OK stores the choice as the value that switching callback on
// gives both ports; nothing is sent and no port's callback changes.
#include "link/AdapterSession.h"
#include "platform/dialog/Dialog.h"

class CCallBackJoukenDlg : public platform::Dialog {
public:
    explicit CCallBackJoukenDlg(CAdapterSession& session, platform::Hwnd parent = platform::kNoWindow);

    int DoModal() { return Dialog::DoModal(m_parent); }

    // 0 = はい, 1 = いいえ.
    int m_nJouken = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    CAdapterSession& m_session;
    platform::Hwnd m_parent;
};
