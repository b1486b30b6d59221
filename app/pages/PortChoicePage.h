#pragma once
// A page that shows one setting as a radio group per port: the TEL1 column
// of buttons without text and the TEL2 column with the row texts. The page's
// mapping turns a record value into the checked row and a row back into the
// value; either direction may leave its target as it was.
#include <optional>

#include "app/pages/SettingPage.h"

struct PortChoiceMapping {
    std::optional<int> (*rowOf)(int value);  // no row: the member keeps its value
    std::optional<int> (*valueOf)(int row);  // row -1 when none is checked; no value: the field keeps its value
};

// Row index and value are the same, and no row stores -1.
std::optional<int> RowIsValue(int value);

// What makes one choice page: its template, its setting, the first row of
// each port's group and the mapping.
struct PortChoicePageData {
    int templateId;
    int setting;
    int tel1GroupId;
    int tel2GroupId;
    PortChoiceMapping mapping;
};

class CPortChoicePage : public CSettingPage {
public:
    explicit CPortChoicePage(const PortChoicePageData& data);

    int m_nTel1Choice = -1;
    int m_nTel2Choice = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

    // Members from the records, and records from the members.
    void TakeRecords();
    void WriteRecords();
    // Takes the controls, writes both records and sends the setting for
    // TEL1 and then TEL2.
    void Store();

private:
    // The setting's field in the record of a port (0 TEL1, 1 TEL2).
    int& Field(int nPort) const;

    const PortChoicePageData m_data;
};
