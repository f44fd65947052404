#include <gtest/gtest.h>

#include "CommandCell.h"

TEST(CommandCell, EncodesAccentColorRequest)
{
    CommandCell cell(GetAccentColor);
    EXPECT_EQ(cell.fullCmd().toHex(' ').toUpper(), "7F 09 99 A2 B3 C4 02 FF D0 00 8C CF");
}
