#include "pages/PortChoicePage.h"

#include "platform/dialog/DataExchange.h"

std::optional<int> RowIsValue(int value) { return value; }

CPortChoicePage::CPortChoicePage(int nTemplateId, int nSetting, int nTel1GroupId, int nTel2GroupId,
                                 PortChoiceMapping mapping)
    : CSettingPage(nTemplateId),
      m_nSetting(nSetting),
      m_nTel1GroupId(nTel1GroupId),
      m_nTel2GroupId(nTel2GroupId),
      m_mapping(mapping) {
    OnPageLoad([this] {
        TakeRecords();
        UpdateData(false);
    });
    OnPageStore([this] { Store(); });
}

void CPortChoicePage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Radio(dx, m_nTel1GroupId, m_nTel1Choice);
    platform::DDX_Radio(dx, m_nTel2GroupId, m_nTel2Choice);
}

void CPortChoicePage::TakeRecords() {
    int* members[2] = {&m_nTel1Choice, &m_nTel2Choice};
    for (int port = 0; port < 2; ++port) {
        if (std::optional<int> row = m_mapping.rowOf(*g_anaSetting[port].FieldOf(m_nSetting).number))
            *members[port] = *row;
    }
}

void CPortChoicePage::WriteRecords() {
    const int members[2] = {m_nTel1Choice, m_nTel2Choice};
    for (int port = 0; port < 2; ++port) {
        if (std::optional<int> value = m_mapping.valueOf(members[port]))
            *g_anaSetting[port].FieldOf(m_nSetting).number = *value;
    }
}

void CPortChoicePage::Store() {
    UpdateData(true);
    WriteRecords();
    SendSetting(g_anaSetting[0], m_nSetting);
    SendSetting(g_anaSetting[1], m_nSetting);
}
