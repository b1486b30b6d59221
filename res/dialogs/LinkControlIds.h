#pragma once
// Control ids of the AT command window: its tab control and the controls of
// its two pages (templates 144 and 145).

enum : int {
    IDC_MESSTAB = 101,
    IDC_ATLOGPICTURE = 1000,
    IDC_ATLOG = 1001,
    IDC_TEL1VALUES = 1002,
    IDC_TEL2VALUES = 1003,
};
