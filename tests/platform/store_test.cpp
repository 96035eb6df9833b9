/*
 * Exercises the key-value store through its files: a test writes values with one store object,
 * then opens another on the same folder to see what really reached the disk. Both objects share
 * nothing but that folder, where store.json holds the values and store.key the key for the
 * protected ones. Saving happens on request, on destruction or by itself shortly after a change,
 * so several tests use an inner block to end the first store before the second one reads.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/cipher.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/store.h"

namespace km {
namespace {

class Store : public testing::Test {
 protected:
  QString File(const char* name) const { return QDir(dir_.path()).filePath(name); }
  // Hidden files are listed too, so a leftover whose name starts with a dot would be counted.
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
  QTemporaryDir dir_;
};

TEST_F(Store, KeepsTypedValuesAcrossARestart) {
  {
    KeyValueStore store(dir_.path());
    store.SetString("name", "Ana \"Mar\u00eda\"");
    store.SetInt("level", -7);
    store.SetFloat("volume", 0.1f);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    EXPECT_TRUE(store.HasKey("level"));
    EXPECT_FALSE(store.HasKey("gone"));
  }  // saved at destruction
  KeyValueStore store(dir_.path());
  EXPECT_EQ(store.GetString("name"), "Ana \"Mar\u00eda\"");
  EXPECT_EQ(store.GetInt("level"), -7);
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_FALSE(store.HasKey("gone"));
  // A value is read only as the type it was stored with.
  EXPECT_EQ(store.GetInt("name", 5), 5);
  EXPECT_EQ(store.GetString("level", "none"), "none");
  // Integers and floats are kept apart although JSON has a single number type: the stored -7 is
  // not converted, and the caller's default comes back.
  EXPECT_EQ(store.GetFloat("level", 2.5f), 2.5f);
  store.SetFloat("level", 3.0f);
  EXPECT_EQ(store.GetFloat("level"), 3.0f);
  // The float replaced the integer under this key, so even the whole number 3.0 is no longer
  // readable as an integer.
  EXPECT_EQ(store.GetInt("level", -1), -1);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("name"));
}

TEST_F(Store, SavesSoonAfterAChangeByItself) {
  KeyValueStore store(dir_.path());
  QSignalSpy saved(&store, &KeyValueStore::saved);
  store.SetInt("coins", 40);
  store.SetInt("coins", 41);
  // Saving by itself needs a running event loop, which wait provides. The two changes just before
  // it are gathered into one save holding the later value, 41.
  ASSERT_TRUE(saved.wait(1500));
  EXPECT_EQ(saved.count(), 1);
  EXPECT_EQ(KeyValueStore(dir_.path()).GetInt("coins"), 41);
  EXPECT_EQ(FileMode(File("store.json")), 0600);
  store.SetInt("coins", 41);  // no change, nothing to write
  EXPECT_FALSE(saved.wait(800));
}

TEST_F(Store, ProtectedValuesNeverReachTheDiskInTheClear) {
  const QString secret = "s3cret-Pa55";
  {
    KeyValueStore store(dir_.path());
    for (const char* key : {"password", "token", "tokenMentors", "cancel_account_deletion_otp"}) {
      EXPECT_TRUE(KeyValueStore::IsProtected(key));
      // The key's name is added to the secret so that each entry differs and a mix-up between
      // entries would show when they are read back.
      store.SetString(key, secret + key);
    }
    store.SetString("user", "plain");
    ASSERT_TRUE(store.Save());
  }
  EXPECT_FALSE(KeyValueStore::IsProtected("user"));
  const QByteArray onDisk = ReadWholeFile(File("store.json")).value();
  EXPECT_FALSE(onDisk.contains(secret.toUtf8()));
  // Looks for the secret in mere Base64 as well. The six bytes of "s3cret" fill two groups of
  // three, so their encoding has no padding and would appear unchanged at the start of the longer
  // value's encoding.
  EXPECT_FALSE(onDisk.contains(QByteArray::fromStdString(cipher::Base64Encode("s3cret"))));
  EXPECT_TRUE(onDisk.contains("plain"));
  // No key service runs here: the key sits in a file only its owner reads.
  EXPECT_EQ(FileMode(File("store.key")), 0600);
  KeyValueStore store(dir_.path());
  EXPECT_EQ(store.GetString("password"), secret + "password");
  EXPECT_EQ(store.GetString("cancel_account_deletion_otp"), secret + "cancel_account_deletion_otp");
}

TEST_F(Store, ALostKeyDropsOnlyTheSealedValues) {
  {
    KeyValueStore store(dir_.path());
    store.SetString("token", "abc");
    store.SetString("user", "ana");
  }
  ASSERT_TRUE(QFile::remove(File("store.key")));
  KeyValueStore store(dir_.path());
  // A sealed value that can no longer be opened is treated as absent, while the plain one beside
  // it survives.
  EXPECT_FALSE(store.HasKey("token"));
  EXPECT_EQ(store.GetString("user"), "ana");
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  // In order: an object cut short, an array at the top, an array as a value, a null beside a good
  // number, and an empty file. In the fourth the good number is dropped too, as one bad value
  // condemns the whole file.
  for (const QByteArray& damaged : {QByteArray("{\"level\": 3"), QByteArray("[1]"), QByteArray("{\"a\":[1]}"),
                                    QByteArray("{\"a\":1, \"b\":null}"), QByteArray("")}) {
    // Clears what the previous round left, both the file set aside and the newly saved store, or
    // the count below would be wrong.
    for (const QString& name : Files()) QFile::remove(File(name.toUtf8()));
    ASSERT_TRUE(WriteFileAtomic(File("store.json"), damaged));
    KeyValueStore store(dir_.path());
    EXPECT_FALSE(store.HasKey("level")) << damaged.toStdString();
    EXPECT_FALSE(store.HasKey("a")) << damaged.toStdString();
    EXPECT_EQ(Files().size(), 1) << damaged.toStdString();  // only the file set aside
    EXPECT_FALSE(QFile::exists(File("store.json")));
    // After the damaged file is moved away the store must still take values and save them.
    store.SetInt("level", 1);
    EXPECT_TRUE(store.Save());
  }
}

TEST_F(Store, AFailedSaveKeepsTheOldFileAndIsTriedAgain) {
  KeyValueStore store(dir_.path());
  store.SetString("name", "old");
  ASSERT_TRUE(store.Save());
  store.SetString("name", QString(4096, 'n'));
  {
    // The cap of 1024 bytes is below the 4096 characters to be saved, so this write fails partway.
    // It lasts until the block ends, which lets the later save succeed.
    const FileSizeCap cap(1024);
    EXPECT_FALSE(store.Save());
  }
  EXPECT_EQ(KeyValueStore(dir_.path()).GetString("name"), "old");
  QSignalSpy saved(&store, &KeyValueStore::saved);
  // Changing another key brings about a save of the full contents, so the long name that failed
  // before is written along with it.
  store.SetInt("other", 1);
  ASSERT_TRUE(saved.wait(1500));
  EXPECT_EQ(KeyValueStore(dir_.path()).GetString("name"), QString(4096, 'n'));
}

TEST_F(Store, ANumberJsonCannotHoldIsNotStored) {
  {
    KeyValueStore store(dir_.path());
    store.SetFloat("speed", 2.0f);
    // JSON has no notation for NaN or infinity. The refused value leaves the earlier 2.0 in place
    // instead of removing the key.
    store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("drift", std::numeric_limits<float>::infinity());
  }
  KeyValueStore store(dir_.path());
  EXPECT_EQ(store.GetFloat("speed"), 2.0f);
  EXPECT_FALSE(store.HasKey("drift"));
}

}  // namespace
}  // namespace km
