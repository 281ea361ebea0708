/*
 * Checks by a table that a key keeps wedge pace when it comes 0 to 40 after the key before it.
 */
#include "platform/Keyboard.h"
#include "support/Testing.h"

TEST(Keyboard, TellsAWedgesPaceByWhenTheKeysWerePressed)
{
    struct Case
    {
        quint64 previousKeyAt;
        quint64 keyAt;
        bool isWedgePace;
    };
    // From 0xffffffff to 0x27 is one step to 0 and 39 more, 40 in all; 0x28 makes 41.
    for (const Case &c :
         {Case{1000, 1000, true}, Case{1000, 1040, true}, Case{1000, 1041, false}, Case{1040, 1000, false},
          // Times of 32 bits run over from 0xffffffff to 0.
          Case{0xfffffff0, 0x10, true}, Case{0xffffffff, 0x27, true}, Case{0xffffffff, 0x28, false},
          Case{0x100000000, 0xfffffff0, false}, Case{0x1fffffff0, 0x200000010, true}})
        EXPECT_EQ(isWedgePace(c.previousKeyAt, c.keyAt), c.isWedgePace) << c.previousKeyAt << " " << c.keyAt;
}
