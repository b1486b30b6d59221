#pragma once
// コールバック: the telephones allowed to use callback (speed-dial slots 20
// to 39 of both ports), callback (setting 0) switched per port by the set /
// release button through all four states, the callback condition, a short
// film of how callback works and, with balloon help on, a balloon over it.
#include "link/AdapterSession.h"
#include <memory>

#include "app/help/BalloonWnd.h"
#include "common/ProgramSettings.h"
#include "app/speeddial/SlotPairDlg.h"
#include "platform/ui/Messages.h"

class CCallBackDlg : public CSlotPairDlg {
public:
    // Without a balloon, or without settings that have balloon help on, the
    // dialog shows none.
    explicit CCallBackDlg(CAdapterSession& session, platform::Hwnd parent = platform::kNoWindow,
                          std::unique_ptr<CBalloonWnd> balloon = nullptr, const CProgramSettings* settings = nullptr);
    ~CCallBackDlg() override;

    int Step() const { return m_nStep; }

    bool PreTranslateMessage(platform::Message& message) override;

protected:
    bool OnInitDialog() override;
    bool IsOn(const CAnaSetting& record) const override { return record.m_anaCallBack != 0; }
    int NextState() const override;
    void Switch(CAnaSetting& record, bool bOn) const override { record.m_anaCallBack = bOn ? record.m_nCallBackOnValue : 0; }
    int SettingNumber() const override { return 0; }

private:
    void OnTimer();
    void OnPaint();
    void OnDestroy();
    // p in the dialog's client coordinates.
    void OnHover(platform::Point p);

    std::unique_ptr<CBalloonWnd> m_balloon;
    const CProgramSettings* m_pSettings;
    // Whether the balloon over the film is shown.
    bool m_bBalloonShown = false;
    uintptr_t m_nTimer = 0;
    int m_nStep = 0;
};
