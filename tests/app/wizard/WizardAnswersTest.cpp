// The wizard's rules on their own: the answers read from the own addresses,
// and what a number may put into an own address.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/AnaSetting.h"
#include "app/wizard/WizardAnswers.h"

namespace {

struct Records {
    CAnaSetting tel1, tel2;
    Records(const char* address1, const char* address2, const char* dialNo = "", const char* subDialNo = "") {
        tel2.m_nPort = 2;
        CopyText(tel1.m_anaGenteiTyakusinn, sizeof tel1.m_anaGenteiTyakusinn, address1);
        CopyText(tel2.m_anaGenteiTyakusinn, sizeof tel2.m_anaGenteiTyakusinn, address2);
        CopyText(tel1.m_anaDialNo, sizeof tel1.m_anaDialNo, dialNo);
        CopyText(tel1.m_anaSubDialNo, sizeof tel1.m_anaSubDialNo, subDialNo);
    }
};

TEST(WizardAnswers, ReadFromTheOwnAddresses) {
    const struct {
        const char *address1, *address2, *dialNo, *subDialNo;
        int dialIn, global, style;
        const char *number1, *number2;
    } cases[] = {
        {"*0311", "*0322", "", "", 1, 0, 0, "0311", "0322"},
        {"*0311", "", "", "0399", 1, 0, 1, "0311", "0399"},
        {"0311", "*0322", "", "", 1, 1, 0, "0311", "0322"},
        {"*", "0322", "0311", "", 1, 1, 1, "0311", "0322"},
        // TEL1 without the marker, TEL2 with: global, the number as it is.
        {"", "*0322", "", "", 1, 1, 0, "", "0322"},
        // "*" alone with TEL2 empty counts as TEL2 empty first.
        {"*", "", "", "0399", 1, 0, 1, "", "0399"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address1) + " / " + c.address2);
        Records records(c.address1, c.address2, c.dialNo, c.subDialNo);
        WizardAnswers answers;
        WizAnswersFromRecords(answers, records.tel1, records.tel2);
        EXPECT_EQ(answers.dialIn, c.dialIn);
        EXPECT_EQ(answers.globalCall, c.global);
        EXPECT_EQ(answers.ringStyle, c.style);
        EXPECT_STREQ(answers.number1, c.number1);
        EXPECT_STREQ(answers.number2, c.number2);
    }
}

TEST(WizardAnswers, WithoutOwnAddressTheNumbersStay) {
    WizardAnswers answers;
    std::strcpy(answers.number1, "0355");
    std::strcpy(answers.number2, "0366");
    answers.dialIn = answers.globalCall = answers.ringStyle = 1;
    Records records("", "", "0111", "0222");
    WizAnswersFromRecords(answers, records.tel1, records.tel2);
    EXPECT_EQ(answers.dialIn, 0);
    EXPECT_EQ(answers.globalCall, 0);
    EXPECT_EQ(answers.ringStyle, 0);
    EXPECT_STREQ(answers.number1, "0355");
    EXPECT_STREQ(answers.number2, "0366");
}

// An own address holds 19 characters. A number goes in only when it is all
// digits and at most 18 long, what the edits take; otherwise the field keeps
// its text.
TEST(WizardAnswers, ANumberGoesIntoAnOwnAddressOnlyWhenItFits) {
    const std::string eighteen(18, '1'), nineteen(19, '2'), twenty(20, '3');
    const struct {
        WizOwnAddress address;
        std::string number;
        bool taken;
        std::string field;
    } cases[] = {
        {{true, 1}, eighteen, true, "*" + eighteen},
        {{true, 1}, nineteen, false, "old"},
        {{false, 2}, nineteen, false, "old"},  // the wizard takes 18 digits with or without the marker
        {{false, 2}, twenty, false, "old"},
        {{true, 0}, "", true, "*"},
        {{true, 1}, "", true, "*"},
        {{true, 1}, "03#1", false, "old"},
        {{true, 1}, "03;AT&F", false, "old"},
        {{false, 1}, "03 11", false, "old"},
        {{false, 1}, "03\r11", false, "old"},
        {{true, 1}, "*0311", false, "old"},
        {{true, 1}, "03-11", false, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        char field[20 + 4];
        std::memset(field, 'x', sizeof field);
        std::strcpy(field, "old");
        const std::string number1 = c.address.number == 1 ? c.number : "9";
        const std::string number2 = c.address.number == 2 ? c.number : "9";
        EXPECT_EQ(WizSetOwnAddress(c.address, number1.c_str(), number2.c_str(), field, 20), c.taken);
        EXPECT_EQ(std::string(field), c.field);
        for (size_t i = 20; i < sizeof field; ++i) EXPECT_EQ(field[i], 'x') << "written beyond the field";
    }
}

}  // namespace
