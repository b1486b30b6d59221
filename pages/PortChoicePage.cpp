/*
 * Base for pages that show one numeric setting of both records as one radio group per port. The
 * mapping turns a record value into a row and a row back into a value; a nullopt from either side
 * leaves the target as it was. Loading maps the records to the choices and fills the dialog;
 * storing reads the dialog, maps back and sends the setting for TEL1, then TEL2.
 */
#include "pages/PortChoicePage.h"

#include "platform/dialog/DataExchange.h"

// The identity mapping, for settings whose values are the row indexes.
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

// The setting's number field is dereferenced unchecked, so m_nSetting must name a setting with a
// numeric field.
int& CPortChoicePage::Field(int nPort) const { return *g_anaSetting[nPort].FieldOf(m_nSetting).number; }

void CPortChoicePage::TakeRecords() {
    // A nullopt keeps the previous choice; any row given, -1 included, becomes the choice.
    if (std::optional<int> row = m_mapping.rowOf(Field(0))) m_nTel1Choice = *row;
    if (std::optional<int> row = m_mapping.rowOf(Field(1))) m_nTel2Choice = *row;
}

void CPortChoicePage::WriteRecords() {
    if (std::optional<int> value = m_mapping.valueOf(m_nTel1Choice)) Field(0) = *value;
    if (std::optional<int> value = m_mapping.valueOf(m_nTel2Choice)) Field(1) = *value;
}

void CPortChoicePage::Store() {
    UpdateData(true);
    WriteRecords();
    SendSetting(g_anaSetting[0], m_nSetting);
    SendSetting(g_anaSetting[1], m_nSetting);
}
