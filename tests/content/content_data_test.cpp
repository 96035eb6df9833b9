// The quiz-data readers, the package's checks and the extraction's limits.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "content/content_package.h"
#include "content/extraction.h"
#include "content/quiz_data.h"
#include "content_fixture.h"
#include "link_archive.h"

namespace km {
namespace {

// The parse result is dereferenced unchecked, so a literal passed here must be well-formed JSON.
// The bad inputs below are valid JSON that breaks the quiz-data rules.
Json J(const char* text) { return *ParseJson(text); }

TEST(QuizData, TypedVariantsTakeNumbersAsTextAndLeaveMissingKeysEmpty) {
  // One row mixes number forms: text "2", integer 4 and 1.0, with an unknown key that must not
  // matter. The empty object must still give a row of its own.
  const auto v1 = ReadQueData(J(R"([{"FirstHint":"a","Defects":"2","GameType":4,"View":1.0,"extra":1},{}])"));
  ASSERT_EQ(v1.size(), 2u);
  EXPECT_EQ(v1[0].FirstHint, "a");
  EXPECT_EQ(v1[0].Defects, 2);
  EXPECT_EQ(v1[0].GameType, 4);
  EXPECT_EQ(v1[0].View, 1);
  EXPECT_EQ(v1[1].Defects, 0);
  EXPECT_TRUE(v1[1].SecondHint.isEmpty());
  const auto v2 = ReadQueDataOfDefects(J(R"([{"ques_id":"K1","totalDrags":3,"quesType":2}])"));
  EXPECT_EQ(v2[0].ques_id, "K1");
  EXPECT_EQ(v2[0].totalDrags, 3);
  // In turn: an object where the list belongs, a word for a number, a fraction, and a row that is
  // no object. 1.0 passes above while 2.5 throws, so it is the whole value that counts.
  for (const char* bad : {R"({"a":1})", R"([{"Defects":"two"}])", R"([{"Defects":2.5}])", R"([3])"})
    EXPECT_THROW(ReadQueData(J(bad)), QuizDataError) << bad;
}

TEST(QuizData, DragVariantMatchesTypesAsTextAndRequiresItsKeys) {
  // Six rows go in and four come out, in input order. "05" and "10" match no type as text, so
  // those rows drop out without an error.
  const auto q = ReadDragQuestions(J(R"([
    {"quesType":"5","totalDrags":"1","ques_id":"a","textTobeDetect":"Cleat","img_text_2":"Cleat"},
    {"quesType":"05","totalDrags":"1","ques_id":"skipped"},
    {"quesType":"10","totalDrags":"1","ques_id":"skipped"},
    {"quesType":"8","totalDrags":1,"ques_id":"b","Text_1":"x","Text_3":"z","Correct_Option":"2","Hint_1":"h"},
    {"quesType":"7","totalDrags":"2","ques_id":"c","Text_2":"two","Text_6":"six"},
    {"quesType":"3","totalDrags":"2","ques_id":"d"}])"));
  ASSERT_EQ(q.size(), 4u);
  // std::get throws when the row was read as another type, so these lines also check which variant
  // was chosen.
  EXPECT_EQ(std::get<SingleDragQueData>(q[0]).textTobeDetect, "Cleat");
  const auto& multi = std::get<SingleHotspotMultiText>(q[1]);
  EXPECT_EQ(multi.quesType, 8);
  // A missing Text_2 leaves no gap: "z" comes from Text_3 but sits at index 1.
  EXPECT_EQ(multi.Texts, QStringList({"x", "z"}));
  EXPECT_EQ(multi.Correct_Option, 2);
  EXPECT_EQ(std::get<MultiHotspot>(q[2]).Texts, QStringList({"two", "six"}));
  EXPECT_EQ(std::get<QueDataOfDefects>(q[3]).View, 0);
  for (const char* bad : {R"([{"quesType":"5","totalDrags":"1","ques_id":"a"}])",
                          R"([{"quesType":"6","totalDrags":"x","ques_id":"a"}])",
                          R"([{"quesType":"6","totalDrags":"1"}])", R"([{"totalDrags":"1","ques_id":"a"}])"})
    EXPECT_THROW(ReadDragQuestions(J(bad)), QuizDataError) << bad;
}

TEST(ContentPackage, ReadsBackWhatWasWrittenAndRefusesWhatBreaksItsLimits) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/package";
  test::WriteFile(path, test::PlainPackage(2, 4, 2));
  PackageReader reader;
  // Open gives back an error when it fails, so an empty result is success.
  ASSERT_FALSE(reader.Open(path));
  const auto object = reader.LoadObject("ColliderLevel_4");
  ASSERT_TRUE(object);
  ASSERT_EQ(object->root->children().size(), 2u);
  // The group's circle has radius 1, and 0.5² + 0.5² = 0.5 is below 1, so the point is inside.
  EXPECT_TRUE(object->root->children()[1]->OverlapPoint({0.5, 0.5}));
  EXPECT_EQ(object->lists.at("quesSprite"), QStringList({"q1.png", "q2.png"}));
  PackageReader::Picture picture;
  EXPECT_FALSE(reader.ReadPicture("q1.png", picture));
  EXPECT_EQ(picture.size, QSize(8, 8));
  EXPECT_FALSE(reader.LoadObject("ColliderLevel_5"));

  QByteArray whole = test::PlainPackage(2, 4, 2);
  QByteArray version = whole, cut = whole.left(whole.size() - 10), huge = whole;
  version[4] = 9;
  huge[11] = 0x7f;  // an index length far past the file
  for (const QByteArray& bad : {version, cut, huge, QByteArray("PK\3\4 not a package")}) {
    test::WriteFile(path, bad);
    PackageReader r;
    PackageReader::Picture p;
    // Damage may show when the package is opened or only when a picture is read, so either refusal
    // counts. q2.png is the last picture added.
    const bool refused = r.Open(path).has_value() || r.ReadPicture("q2.png", p).has_value();
    EXPECT_TRUE(refused);
  }
  PackageWriter writer;
  EXPECT_TRUE(writer.AddPicture("../q.png", test::TinyPng()));
  EXPECT_TRUE(writer.AddPicture("q.png", "not a picture"));
}

TEST(Extraction, SkipsEntriesThatClimbOutAndStopsAtItsLimits) {
  QTemporaryDir dir;
  const QString archive = dir.path() + "/a.zip", folder = dir.path() + "/content";
  ASSERT_FALSE(zip::Write(archive,
                          {{"V2L1AssetBundle/ok.txt", "fine"},
                           {"../outside.txt", "no"},
                           {"V2L1AssetBundle/../../up.txt", "no"},
                           {"/abs.txt", "no"}},
                          "pw", zip::Protection::Traditional));
  // A link, and a file that would be written through it if the link were made.
  ASSERT_TRUE(test::AddLinkEntry(archive, "V2L1AssetBundle/out", dir.path().toStdString()));
  ASSERT_TRUE(test::AddLinkEntry(archive, "V2L1AssetBundle/passwd", "/etc/passwd"));
  Extraction extraction(archive, folder, "pw");
  EXPECT_EQ(extraction.Run(), Extraction::State::Done) << extraction.error();
  EXPECT_TRUE(QFile::exists(folder + "/V2L1AssetBundle/ok.txt"));
  // Three paths that climb out or are absolute, plus the two links; only ok.txt is written.
  EXPECT_EQ(extraction.skipped().size(), 5);
  EXPECT_FALSE(QFile::exists(dir.path() + "/outside.txt"));
  EXPECT_FALSE(QFile::exists(dir.path() + "/up.txt"));
  for (const char* link : {"/V2L1AssetBundle/out", "/V2L1AssetBundle/passwd"}) {
    // QFileInfo::exists follows links and would report a dangling one as absent, so the link
    // itself is asked about first.
    EXPECT_FALSE(QFileInfo(folder + link).isSymLink()) << link;
    EXPECT_FALSE(QFileInfo::exists(folder + link)) << link;
  }

  Extraction wrong(archive, dir.path() + "/w", "other");
  EXPECT_EQ(wrong.Run(), Extraction::State::Failed);
  EXPECT_EQ(wrong.failure(), Extraction::Failure::Archive);
  // The one entry that gets written holds 4 bytes, so failing at 6 means skipped entries count
  // towards the total. The entry limit of 2 below works alike.
  Extraction large(archive, dir.path() + "/l", "pw", {.totalBytes = 6});
  EXPECT_EQ(large.Run(), Extraction::State::Failed);
  Extraction many(archive, dir.path() + "/m", "pw", {.entries = 2});
  EXPECT_EQ(many.Run(), Extraction::State::Failed);
}

}  // namespace
}  // namespace km
