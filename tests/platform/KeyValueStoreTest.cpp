/*
 * Writes settings through one store, then copies its file to another folder and reads it through a
 * new store there, so that the answers come from the disk.
 */
#include "platform/KeyValueStore.h"

#include "support/Testing.h"

#include <QTemporaryDir>

namespace {

TEST(KeyValueStoreTest, ValuesAreOnDiskAtOnceAndComeBackUnchanged)
{
    const QTemporaryDir original;
    // Spaces at both ends, quotes, separators, a line break and Qt's own "@Invalid()" marker must
    // all survive the ini format.
    const QString awkward = " 陈老师, \"a=b\";\n@Invalid() ";
    KeyValueStore store(original.filePath("storage"));
    store.setValues("login", {{"name", awkward}, {"empty", ""}, {"gone", "soon"}});
    store.setValue("login", "gone", std::nullopt);

    // A copy, because stores of one file share their values in memory.
    const QTemporaryDir copy;
    ASSERT_TRUE(QFile::copy(original.filePath("storage/settings.ini"), copy.filePath("settings.ini")));
    const KeyValueStore reopened(copy.path());
    EXPECT_EQ(reopened.value("login", "name"), awkward);
    EXPECT_EQ(reopened.value("login", "empty"), "");
    EXPECT_EQ(reopened.value("login", "gone"), std::nullopt);
    EXPECT_EQ(reopened.value("other", "name"), std::nullopt);
}

} // namespace
