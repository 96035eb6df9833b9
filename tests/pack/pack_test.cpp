// The packer: a good level becomes an archive that the traditional password opens, and a level that
// would not play is refused, naming the file and the question.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <tuple>

#include "../content/content_fixture.h"
#include "authoring.h"
#include "hatchcover/question_data.h"
#include "level_packer.h"
#include "state/volume3.h"

namespace km {
namespace {

// Each test gets its own temporary folder, removed when the fixture goes: "level" holds the
// authored level.json, "pictures" the images with their hit areas, and "out" receives the archive.
// SetUp writes the pictures, a test then passes its questions to Pack, and what it unpacks lands
// in the same folder.
struct PackFixture : testing::Test {
  QTemporaryDir dir;
  QString source() const { return dir.path() + "/level"; }
  QString pictures() const { return dir.path() + "/pictures"; }

  // The pictures are 200 by 200 pixels, 100 pixels to a unit, so a pixel (x, y) ends up at ((x -
  // 100) / 100, (100 - y) / 100). The expected points in the tests follow from this.
  void SetUp() override {
    // One picture with two defects, one of them found at two places.
    test::WriteFile(pictures() + "/deck/rust+crack.png", test::TinyPng(200));
    // "crack" has two hit areas here and "rust" one. The same picture therefore serves a question
    // about two defects and also one about a single defect with two places.
    test::WriteFile(pictures() + "/deck/rust+crack.json", R"({"width":200,"height":200,"view":1,"hits":[
      {"shape":"box","x":50,"y":50,"width":40,"height":20,"angle":10,"defect":"rust"},
      {"shape":"circle","x":150,"y":150,"radius":20,"defect":"crack"},
      {"shape":"capsule","x":150,"y":50,"width":20,"height":60,"angle":90,"defect":"crack"}]})");
    // Other variants of the deck: the crack at its two places, at one place, and rust on an upright picture.
    for (const auto& [variant, view, hits] :
         {std::tuple{"crack", 1, R"({"shape":"circle","x":150,"y":150,"radius":20,"defect":"crack"},
                                    {"shape":"circle","x":50,"y":150,"radius":20,"defect":"crack"})"},
          std::tuple{"crack-once", 1, R"({"shape":"circle","x":150,"y":150,"radius":20,"defect":"crack"})"},
          std::tuple{"rust-upright", 0, R"({"shape":"circle","x":50,"y":50,"radius":20,"defect":"rust"})"}}) {
      const QString stem = pictures() + "/deck/" + variant;
      test::WriteFile(stem + ".png", test::TinyPng(200));
      // The hits go in as raw JSON between the brackets, so a variant with several areas brings
      // its own commas.
      test::WriteFile(stem + ".json", QByteArray(R"({"width":200,"height":200,"view":)") +
                                          QByteArray::number(view) + R"(,"hits":[)" + hits + "]}");
    }
  }

  // Takes the questions as JSON objects already joined by commas. Volume 2 and level 3 are fixed,
  // and the archive, folder, package, object and quiz file names the tests look up all depend on
  // them. The result is returned unchecked, so that tests can look at a refusal as well as at a
  // success.
  pack::PackResult Pack(const std::string& questions) {
    test::WriteFile(
        source() + "/level.json",
        QByteArray::fromStdString(R"({"format":1,"volume":2,"level":3,"questions":[)" + questions + "]}"));
    return pack::PackLevel(source(), pictures(), dir.path() + "/out", pack::Secrets::Defaults());
  }
};

// It states neither "Defects", "GameType" nor "SecondHint", and must be accepted without them. The
// refusal test also puts it first, so that a complaint can only come from the question after it.
constexpr const char* kGood =
    R"({"area":"deck","variant":"rust+crack","defects":["rust","crack"],"FirstHint":"h","Answer":"a"})";

// Undoes the packing layer by layer: the zip, the package cipher, the package and its level
// object, then the quiz file. The three questions cover the three shapes a group can take: a child
// per defect, a child per place, and a child per variant.
TEST_F(PackFixture, AGoodLevelOpensWithThePasswordAndHoldsItsQuestions) {
  const auto result = Pack(
      std::string(kGood) +
      R"(,{"area":"deck","variant":"rust+crack","GameType":4,"defects":["crack"],"FirstHint":"h","Answer":"a"})"
      R"(,{"area":"deck","variants":["rust+crack","crack"],"GameType":4,"defects":["crack"],"FirstHint":"h","Answer":"a"})");
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_TRUE(result.archive.endsWith("/V2L3AssetBundle.zip"));
  const QString out = dir.path() + "/x";
  // The extract, decrypt and open calls give back an error, which is false when all went well,
  // hence ASSERT_FALSE. Each step reads what the one before it wrote, so a failure has to end the
  // test here.
  ASSERT_FALSE(zip::ExtractAll(result.archive, out, std::string(content_defaults::kArchivePassword)));
  const QString folder = out + "/V2L3AssetBundle";
  ASSERT_FALSE(package_cipher::DecryptFile(folder + "/QDRV2L03", dir.path() + "/plain",
                                           content_defaults::kPackageKeyText));
  PackageReader package;
  ASSERT_FALSE(package.Open(dir.path() + "/plain"));
  const auto level = package.LoadObject("ColliderLevel_3");
  ASSERT_TRUE(level);
  // One child per question in the order of level.json; the indices below rely on that order.
  ASSERT_EQ(level->root->children().size(), 3u);
  const Node& first = *level->root->children()[0];
  // Three hit areas make only two children, because the circle and the capsule of "crack" share
  // one. Finding either place finds the defect, which the two "crack" taps below confirm.
  ASSERT_EQ(first.children().size(), 2u);  // one child per defect
  // Pixels become units about the centre, y up: the circle at (150,150) lies at (0.5,-0.5).
  EXPECT_TRUE(first.Find("crack")->OverlapPoint({0.5, -0.5}));
  EXPECT_TRUE(first.Find("rust")->OverlapPoint({-0.5, 0.5}));    // the turned box, as a polygon
  // Upright, the capsule would cover x from 140 to 160 pixels. Turned by 90 degrees it reaches
  // from 120 to 180, so a tap at 0.75, which is pixel 175, hits only if the angle was applied.
  EXPECT_TRUE(first.Find("crack")->OverlapPoint({0.75, 0.5}));   // the capsule turned to lie flat
  EXPECT_EQ(level->root->children()[1]->children().size(), 2u);  // one child per location
  // Each variant a child with its picture and its places; the first stands for the question.
  const Node& third = *level->root->children()[2];
  ASSERT_EQ(third.children().size(), 2u);
  // The group has no picture of its own, since each variant child carries one. The quesSprite
  // entry checked below still names a picture, that of the first variant.
  EXPECT_TRUE(third.sprite.isEmpty());
  EXPECT_EQ(third.Find("crack")->sprite, "deck_crack.png");
  // Places are numbered in the order of the picture's file: the second crack circle, at pixel
  // (50,150), becomes "crack_2" at (-0.5,-0.5).
  EXPECT_TRUE(third.Find("crack/crack_2")->OverlapPoint({-0.5, -0.5}));
  // Two children, not three: the question asks only for "crack", so the picture's rust box is left
  // out.
  EXPECT_EQ(third.Find("rust+crack")->children().size(), 2u);
  // Area and variant are joined by an underscore, and the "+" of the variant becomes a dot in the
  // picture's name, while the node above keeps the "+".
  EXPECT_EQ(level->lists.at("quesSprite").value(2), "deck_rust.crack.png");
  EXPECT_TRUE(package.PictureNames().contains("deck_crack.png"));
  const auto quiz = ReadQueData(ReadQuizFile(folder + "/EncquizDataVol2Lev3.txt", test::FileCipher()));
  ASSERT_EQ(quiz.size(), 3u);
  // Counted per variant, not summed: each of the two pictures has two places for the crack, and
  // the quiz data has one number to serve both.
  EXPECT_EQ(quiz[2].Defects, 2);
  EXPECT_EQ(quiz[2].View, 1);
  // No question states "Defects", so the packer counts. This 2 stands for two different defects,
  // while the 2 of the next question stands for two places of one defect.
  EXPECT_EQ(quiz[0].Defects, 2);
  EXPECT_EQ(quiz[1].Defects, 2);
  EXPECT_EQ(quiz[1].GameType, 4);
  // The question gives no view; the value comes from the "view" in the picture's own file.
  EXPECT_EQ(quiz[0].View, 1);
}

// A good first question is followed by one bad one, so the message has to count from 1 and point
// at the second. Packing must fail, and for the expected reason, not merely fail.
TEST_F(PackFixture, RefusesALevelThatWouldNotPlayNamingFileAndQuestion) {
  // "second" is the JSON of question 2, and "says" a fragment that the error must contain.
  struct Case {
    std::string second, says;
  };
  for (
      const Case& c : {
          // Each case breaks one rule against the pictures of SetUp. For example, "Defects":2 with
          // only "rust" asked finds the single rust box and gives 1 against 2, and crack-once has
          // one place where rust+crack has two, which one "Defects" value cannot describe.
          Case{R"({"area":"deck","variant":"gone","defects":["rust"],"FirstHint":"h","Answer":"a"})",
               "deck/gone.png is missing"},
          Case{R"({"area":"deck","variant":"rust+crack","defects":["dent"],"FirstHint":"h","Answer":"a"})",
               "no hit area for \"dent\""},
          Case{
              R"({"area":"deck","variant":"rust+crack","defects":["rust"],"Defects":2,"FirstHint":"h","Answer":"a"})",
              "1 hit areas for 2 defects"},
          Case{
              R"({"area":"deck","variant":"rust+crack","GameType":4,"defects":["rust","crack"],"FirstHint":"h","Answer":"a"})",
              "GameType 4 asks for one defect"},
          Case{R"({"area":"deck","variant":"rust+crack","defects":["rust"]})", "\"FirstHint\""},
          Case{
              R"({"area":"deck","variant":"../deck/rust+crack","defects":["rust"],"FirstHint":"h","Answer":"a"})",
              "may hold only"},
          // Variants are each refused as a variant is, and must agree where the quiz data has one value.
          Case{
              R"({"area":"deck","variant":"crack","variants":["rust+crack","crack"],"defects":["crack"],"FirstHint":"h","Answer":"a"})",
              "not both"},
          Case{R"({"area":"deck","variants":["crack"],"defects":["crack"],"FirstHint":"h","Answer":"a"})",
               "two pictures or more"},
          Case{
              R"({"area":"deck","variants":["crack","crack"],"defects":["crack"],"FirstHint":"h","Answer":"a"})",
              "names a picture twice"},
          Case{
              R"({"area":"deck","variants":["crack","gone"],"defects":["crack"],"FirstHint":"h","Answer":"a"})",
              "deck/gone.png is missing"},
          Case{
              R"({"area":"deck","variants":["rust+crack","crack"],"defects":["rust"],"FirstHint":"h","Answer":"a"})",
              "picture deck/crack has no hit area for \"rust\""},
          Case{
              R"({"area":"deck","variants":["rust+crack","crack-once"],"GameType":4,"defects":["crack"],"FirstHint":"h","Answer":"a"})",
              "variant crack-once has 1 hit areas and rust+crack 2"},
          Case{
              R"({"area":"deck","variants":["rust+crack","rust-upright"],"defects":["rust"],"FirstHint":"h","Answer":"a"})",
              "differ in orientation"},
          Case{
              R"({"area":"deck","variants":["rust+crack","crack"],"review":"crack","defects":["crack"],"FirstHint":"h","Answer":"a"})",
              "takes no \"review\""},
      }) {
    const auto result = Pack(std::string(kGood) + "," + c.second);
    // EXPECT rather than ASSERT, so that one wrong message does not hide the results of the
    // remaining cases.
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("level.json: question 2: "), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
  }
}

/// A course level: pictures with named spots for hotspots and arrows.
struct CoursePackFixture : PackFixture {
  // The base SetUp has to be called by hand. Without it the deck pictures that the tap questions
  // of the refusal test use would not exist.
  void SetUp() override {
    PackFixture::SetUp();
    // Three pictures, because a question of type 5 takes three. They have spots but no hit areas.
    for (const char* name : {"a", "b", "c"}) {
      test::WriteFile(pictures() + "/kind/" + name + ".png", test::TinyPng(200));
      test::WriteFile(pictures() + "/kind/" + name + ".json",
                      R"({"width":200,"height":200,"view":0,"hits":[],"spots":[
        {"name":"nut","x":100,"y":50,"radius":20},{"name":"rod","x":100,"y":150,"radius":20}]})");
    }
  }
  // Like Pack, but for volume 3 and with the level left open, because the level decides what is
  // allowed: the tests use 1 and 2 as drag levels, only the second of which may carry arrows, and
  // 4 as a tap level.
  pack::PackResult PackCourse(int level, const std::string& questions) {
    test::WriteFile(source() + "/level.json",
                    QByteArray::fromStdString(R"({"format":1,"volume":3,"level":)" + std::to_string(level) +
                                              R"(,"questions":[)" + questions + "]}"));
    return pack::PackLevel(source(), pictures(), dir.path() + "/out", pack::Secrets::Defaults());
  }
};

constexpr const char* kSingle =
    R"({"quesType":5,"textTobeDetect":"B","hint_1":"h","pictures":[{"area":"kind","variant":"a","img_text":"A"},
        {"area":"kind","variant":"b","img_text":"B"},{"area":"kind","variant":"c","img_text":"C"}]})";
// The hotspots name "rod" before "nut", the reverse of the spots in the picture's file, so the
// test can tell which of the two orders the packer keeps.
constexpr const char* kSpots =
    R"({"quesType":7,"picture":{"area":"kind","variant":"a"},"hotspots":[{"spot":"rod","text":"Rod"},{"spot":"nut","text":"Nut"}]})";
// "Correct_Option" counts from 1, so here it means "Nut".
constexpr const char* kArrow =
    R"({"quesType":8,"picture":{"area":"kind","variant":"b"},"arrow":"nut","options":["Nut","Rod"],"Correct_Option":1,"Hint_1":"h"})";

// Packs one question of each of three drag kinds, then hands the result to the course's reader:
// pictures, hotspots and arrows first, the quiz entries last. An exception from the reader fails
// the test.
TEST_F(CoursePackFixture, ADragLevelPlaysInTheCourseReader) {
  const auto result = PackCourse(2, std::string(kSingle) + "," + kSpots + "," + kArrow);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_TRUE(result.inputs.contains(pictures() + "/kind/c.png"));  // for the build's depfile
  const QString out = dir.path() + "/x";
  ASSERT_FALSE(zip::ExtractAll(result.archive, out, std::string(content_defaults::kArchivePassword)));
  ASSERT_FALSE(package_cipher::DecryptFile(out + "/V3L2AssetBundle/QDRV3L02", dir.path() + "/plain",
                                           content_defaults::kPackageKeyText));
  PackageReader package;
  ASSERT_FALSE(package.Open(dir.path() + "/plain"));
  const auto level = package.LoadObject("ColliderLevel_2");
  const auto arrows = package.LoadObject("ArrowLevel_2");
  ASSERT_TRUE(level && arrows);
  HatchCoverQueData data;
  // The picture lists are numbered from 1, one for each question.
  for (int i = 1; i <= 3; ++i)
    data.QueImages.append({level->lists.at(QStringLiteral("QueImages_%1").arg(i)), {}});
  data.SetImagesAndHotspot(level->root.get(), 2);
  data.SetArrows(arrows->root.get());
  // Left at its default seed, so it yields the same sequence on every run.
  std::mt19937 random;
  data.ReadEntries(ReadQuizFile(out + "/V3L2AssetBundle/EncquizDataVol3Lev2.txt", test::FileCipher()),
                   Volume3_Lev{}, QStringLiteral("true"), random);
  ASSERT_EQ(data.QueData.size(), 3);
  // Counts from 0: "B" is the caption of the second of the three pictures. std::get throws if the
  // record is of another kind, so the kind is checked too.
  EXPECT_EQ(std::get<HatchCoverQueData::SingleDragQueData>(data.QueData[0]).correctedSpritenum, 1);
  // The questions carry no id of their own; the packer makes one from the level and the question's
  // number, counted from 1.
  const auto* group = data.HotspotFor("l2_q2");
  ASSERT_TRUE(group);
  // The circles in file order, at their spots in units about the picture's centre, y up.
  ASSERT_EQ(group->hotspotParent->children().size(), 2u);
  // The first circle is "rod" at pixel (100,150), thus (0,-0.5). The texts below must keep the
  // same order, since a text and its circle are matched by position.
  EXPECT_EQ(group->hotspotParent->children()[0]->position, QPointF(0, -0.5));
  EXPECT_EQ(std::get<HatchCoverQueData::MultiHotspot>(data.QueData[1]).textTobeDetect,
            QStringList({"Rod", "Nut"}));
  // The index counts arrows, not questions: the third question has the first arrow.
  ASSERT_EQ(data.ArrowFor("l2_q3"), 0);
  EXPECT_EQ(data.queArrows[0]->position, QPointF(0, 0.5));
}

TEST_F(CoursePackFixture, RefusesWhatTheCourseCouldNotPlay) {
  struct Case {
    // Part of the case, because the same question can be good on one level and refused on another,
    // as kArrow is on level 1.
    int level;
    std::string second, says;
  };
  for (
      const Case& c : {
          Case{
              2,
              R"({"quesType":7,"picture":{"area":"kind","variant":"a"},"hotspots":[{"spot":"pin","text":"Pin"},{"spot":"nut","text":"Nut"}]})",
              "hotspot \"pin\" is not a spot"},
          Case{
              2,
              R"({"quesType":8,"picture":{"area":"kind","variant":"a"},"arrow":"pin","options":["A","B"],"Correct_Option":1})",
              "arrow \"pin\" is not a spot"},
          Case{1, kArrow, "only levels 2 and 3 carry arrows"},
          Case{
              2,
              R"({"quesType":9,"picture":{"area":"kind","variant":"a"},"options":["A","B"],"Correct_Option":3})",
              "\"Correct_Option\" 3 is none of its 2 options"},
          Case{
              2,
              R"({"quesType":9,"picture":{"area":"kind","variant":"gone"},"options":["A","B"],"Correct_Option":1})",
              "kind/gone.png is missing"},
          Case{2,
               R"({"quesType":5,"textTobeDetect":"D","pictures":[{"area":"kind","variant":"a","img_text":"A"},
                {"area":"kind","variant":"b","img_text":"B"},{"area":"kind","variant":"c","img_text":"C"}]})",
               "no picture is captioned \"D\""},
          Case{
              2,
              R"({"quesType":5,"textTobeDetect":"A","pictures":[{"area":"kind","variant":"a","img_text":"A"}]})",
              "three \"pictures\""},
          Case{
              2,
              R"({"quesType":2,"area":"deck","variant":"rust+crack","defects":["rust"],"FirstHint":"h","Answer":"a"})",
              "a drag level takes"},
          Case{
              4,
              R"({"quesType":5,"area":"deck","variant":"rust+crack","defects":["rust"],"FirstHint":"h","Answer":"a"})",
              "a tap level takes"},
      }) {
    // The first question must suit the level, or the error would name question 1: level 4 takes
    // tap questions, so kSingle would be refused there.
    const std::string first =
        c.level == 4
            ? R"({"quesType":3,"area":"deck","variant":"rust+crack","defects":["crack"],"FirstHint":"h","Answer":"a"})"
            : kSingle;
    const auto result = PackCourse(c.level, first + "," + c.second);
    // Prints the expected fragment, because a level packed by mistake has no error text to tell
    // which case it was.
    EXPECT_FALSE(result.Ok()) << c.says;
    EXPECT_NE(result.error.find("level.json: question 2: "), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
  }
}

// The keys end in a blank and the numbers are strings, yet the reader must find every field under
// its proper name and type.
TEST(Authoring, TapListTakesTheSheetsBlankEndedKeys) {
  const Json list = pack::TapListFromPlain(*ParseJson(
      R"([{"ques_id ":"l4_q1","FirstHint ":"Look","quesType ":"1","totalDrags":"2","NameofImage ":"12"}])"));
  const auto read = ReadQueDataOfDefects(list);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].ques_id, "l4_q1");
  EXPECT_EQ(read[0].FirstHint, "Look");
  EXPECT_EQ(read[0].totalDrags, 2);
  // The sheet gives no view, and the field reads as 0.
  EXPECT_EQ(read[0].View, 0);
  // "totalDrags" is a good number here, so the exception comes from the word in "quesType".
  EXPECT_THROW(pack::TapListFromPlain(*ParseJson(R"([{"quesType ":"one","totalDrags":"1"}])")),
               std::runtime_error);
}

TEST(Authoring, SheetCompletesTheQuestionsMatchedByPicture) {
  const Json done = pack::CompleteFromSheet(
      *ParseJson(R"([{"NameofImage":"0042","Defects":1,"GameType":0},{"NameofImage":"0043","Defects":1}])"),
      *ParseJson(
          R"([{"#":42,"Hint text 1":"Look","Answer Text":"A","Game Type":"Identify one defect / Three locations"},
                     {"#":"0043","Hint text 1":"L2","Game Type":"Something else"}])"));
  // The number 42 is compared as the text "42", without leading zeros restored. An entry with no
  // match stays as it was, with no empty hints added.
  EXPECT_FALSE(done[0].contains("FirstHint"));  // 42 is not "0042"
  EXPECT_EQ(done[1]["FirstHint"], "L2");
  // A matched question gets the key even where the sheet has no second hint, as an empty text.
  EXPECT_EQ(done[1]["SecondHint"], "");
  // An unknown game type changes nothing, so the count already there stays.
  EXPECT_EQ(done[1]["Defects"], 1);
  const Json typed =
      pack::CompleteFromSheet(*ParseJson(R"([{"NameofImage":"7"}])"),
                              *ParseJson(R"([{"#":7,"Game Type":"Identify one defect / Three locations"}])"));
  // "Three locations" gives the 3, and one defect at several places gives GameType 4. The question
  // had neither value before.
  EXPECT_EQ(typed[0]["Defects"], 3);
  EXPECT_EQ(typed[0]["GameType"], 4);
}

}  // namespace
}  // namespace km
