// The review record of a lost question, as text and read back.

#include <gtest/gtest.h>

#include <QLocale>

#include "voyage/review_record.h"
#include "voyage/voyage_fixture.h"

namespace km {
namespace {

TEST(ReviewRecord, WritesTheLayoutWithItsTrailingCommasEscapedAndWithADecimalPointInAnyCulture) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German));  // a culture that writes 0,5
  Node group(QStringLiteral("Q1"));
  Node* box = group.Add(QStringLiteral("hit \"1\""));
  box->position = QPointF(0.5, -1.25);
  HitShape shape;
  shape.size = QSizeF(0.5, 0.75);
  box->shapes.push_back(shape);
  Node* edge = group.Add(QStringLiteral("hit-2"));
  HitShape line;
  line.kind = HitShape::Kind::Edge;
  line.points = {{0, 0}, {1.5, 0.1f}};
  edge->shapes.push_back(line);

  ReviewRecord review;
  review.GetInitialColliderPositions(group, false);
  review.CorrectClick({0.5, -1.25}, {0.5, -1.25}, {false, 0}, box->name);
  review.Misclick({2, 2}, {2, 2}, {false, 0});
  review.CreateJsonNodeIntoList(group, {QStringLiteral("gal\\ley \"A\""), 2, 0});
  QLocale::setDefault(before);

  ASSERT_EQ(review.Records().size(), 1);
  const QString record = review.Records().first();
  EXPECT_TRUE(record.startsWith(
      "{\"FinalRotationModeOfquestion\":\"0\",\"QuestionSetInFullScreenMode\":\"False\","
      "\"QuestionAttemptInSingleScreenMode\":\"True\",\"QuestionPlayedInSingleRotationmode\":\"True\","
      "\"QuestionUsedPinchMode\":\"False\",\"ImageName\":\"gal\\\\ley \\\"A\\\"\",\"ImageIndex\":\"2\","
      "\"ImageViewType\":\"0\",\"gal\\\\ley \\\"A\\\"\":[{\"CorrectClick\":[{\"positionx\":\"0.5\","
      "\"positiony\":\"-1.25\"}],\"MissClick\":[{\"positionx\":\"2\",\"positiony\":\"2\"}],"
      "\"coliderdata\":[{\"positionx\":\"0\",\"positiony\":\"0\"}],"))
      << record.toStdString();
  // Shapes, paths and points each end with a comma, the last ones too; a box has no paths.
  EXPECT_TRUE(record.contains("\"numberOfPaths\":\"0\",\"colliderPaths\":[]},")) << record.toStdString();
  EXPECT_TRUE(record.contains("\"pointX\":[\"0\",\"1.5\",],\"pointY\":[\"0\",\"0.1\",]},]},]}}]}"))
      << record.toStdString();
  EXPECT_FALSE(record.contains("0,5"));

  // The document reads back, names unescaped, and counts its records.
  EXPECT_EQ(review.GetReviewDataIntoJsonNode(), 1);
  const Json& read = review.ReviewFinalJson()["Reviewdata"][0];
  EXPECT_EQ(read["ImageName"], "gal\\ley \"A\"");
  EXPECT_EQ(read["gal\\ley \"A\""][0]["CorrectColliderData"]["ColliderOptions"].size(), 2u);
  EXPECT_EQ(review.GetReviewDataIntoJsonNode(), 1);  // again without new records: the same
}

TEST(ReviewRecord, AChangedViewMarksEveryHitAreaAtItsStartAndNoTaps) {
  VoyageFixture f;
  f.Level({2, 1});
  f.Hit(0);
  f.toc->FullScreen();  // the view changes in the middle of the question
  for (int i = 0; i < 3; ++i) f.Miss();
  f.Run(1);
  f.gc->HideWrongAnswerPanel();
  f.Run(0.5);
  for (int i = 0; i < 3; ++i) f.Miss();
  f.Run(1);
  ASSERT_EQ(f.gc->review().GetReviewDataIntoJsonNode(), 2);
  const Json& first = f.gc->review().ReviewFinalJson()["Reviewdata"][0];
  EXPECT_EQ(first["QuestionAttemptInSingleScreenMode"], "False");
  EXPECT_EQ(first["Q1"][0]["coliderdata"].size(), 2u);  // the found one too
  EXPECT_EQ(f.gc->review().Marks()[0].unfound.size(), 2u);
  // The next record holds only its own taps.
  const Json& second = f.gc->review().ReviewFinalJson()["Reviewdata"][1];
  EXPECT_EQ(second["Q2"][0]["CorrectClick"].size(), 0u);
  EXPECT_EQ(second["Q2"][0]["MissClick"].size(), 3u);
  EXPECT_EQ(second["Q2"][0]["coliderdata"].size(), 1u);
}

}  // namespace
}  // namespace km
