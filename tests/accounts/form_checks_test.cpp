/*
 * Runs tables of typed input through the checks of FormChecks and compares verdicts, messages and
 * rewritten text, then reads the lists and drop-downs of ReadCountryCode. Messages are compared
 * word for word, so a changed wording must be changed here too. The date check is tested twice: as
 * a plain function on a string, and through a field with the error lines registered for it.
 */
#include <gtest/gtest.h>

#include "accounts/country_codes.h"
#include "accounts/form_checks.h"

namespace km {
namespace {

TEST(FormChecks, EmailAddresses) {
  const struct {
    const char* address;
    bool valid;
  } cases[] = {
      {"a@bc.com", true},
      {"Cadet.One@Fleet.Example.ORG", true},
      {"a@b.com", false},
      {"a@b.c.com", true},
      {"a@bc.c", false},
      {".a@bc.com", false},
      {"a.@bc.com", false},
      {"a..b@bc.com", false},
      {"@bc.com", false},
      {"a b@bc.com", false},
      {"", false},
      {"first-last@my-ship.co.uk", true},
      {"a@bc-.com", false},
      {"\"quoted name\"@bc.com", false},
      {"\"quoted\"@bc.com", true},
      {"no-at-sign.com", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormChecks::isValidMailFormat(QString::fromUtf8(c.address)), c.valid) << c.address;
}

TEST(FormChecks, SignUpUserNames) {
  // An empty problem means the name is accepted. "a b" is both too short and spaced, and the
  // expected text shows that the space is reported ahead of the length.
  const struct {
    const char* name;
    const char* problem;
  } cases[] = {
      {"abcd", ""},
      {"Ab@.-_9", ""},
      {"", "Please enter username."},
      {"abc", "Username should be 4 or more than 4 characters."},
      {"ab cd", "Space is not allowed in username."},
      {"a b", "Space is not allowed in username."},
      {"ab#cd",
       "Only smaller case alphabets, numbers and following symbols @ . _ - are allowed in username."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormChecks::UsernameProblem(QString::fromUtf8(c.name)), QString::fromUtf8(c.problem)) << c.name;
}

TEST(FormChecks, DateFieldsArePaddedJudgedAndWrittenToEveryErrorLine) {
  using Part = FormChecks::DatePart;
  // CheckDate rewrites the text it is given, and "left" is what remains: "7" becomes "07", while
  // "32" is emptied. An empty message means the entry is valid, and null that nothing was judged.
  // Years go by the digits typed, not by their value: "999" fails and "0999" passes.
  const struct {
    Part part;
    const char* typed;
    const char* left;
    const char* message;  // null: the check changes nothing
  } cases[] = {
      {Part::Day, "7", "07", ""},
      {Part::Day, "0", "", "Please enter correct date format"},
      {Part::Day, "32", "", "Please enter correct date format"},
      {Part::Day, "31", "31", ""},
      {Part::Month, "13", "", "Please enter correct month format"},
      {Part::Month, "4", "04", ""},
      {Part::Year, "999", "", "Please enter correct year format"},
      {Part::Year, "0999", "0999", ""},
      {Part::Year, "", "", nullptr},
      {Part::Day, "x1", "x1", nullptr},
  };
  for (const auto& c : cases) {
    QString text = QString::fromUtf8(c.typed);
    const auto message = FormChecks::CheckDate(c.part, text);
    EXPECT_EQ(text, QString::fromUtf8(c.left)) << c.typed;
    EXPECT_EQ(message.has_value(), c.message != nullptr) << c.typed;
    // EXPECT_EQ does not stop the test, so the message is read only when there is one.
    if (message && c.message) {
      EXPECT_EQ(*message, QString::fromUtf8(c.message)) << c.typed;
    }
  }

  // A valid entry clears whatever another check wrote in the lines; an empty field leaves them be.
  FormChecks checks;
  Label registration, edit;
  checks.AddDateErrorLine(&registration);
  checks.AddDateErrorLine(&edit);
  Field day;
  day.SetText(QStringLiteral("40"));
  // 40 is no day, so the field is emptied and the message goes to both lines.
  checks.validateDD(&day);
  EXPECT_EQ(day.text(), QString());
  EXPECT_EQ(edit.text(), QStringLiteral("Please enter correct date format"));
  // The field is empty since the last call, so this one judges nothing and the message stays.
  checks.validateDD(&day);
  EXPECT_EQ(registration.text(), QStringLiteral("Please enter correct date format"));
  day.SetText(QStringLiteral("3"));
  checks.validateDD(&day);
  EXPECT_EQ(day.text(), QStringLiteral("03"));
  EXPECT_EQ(registration.text(), QString());
  EXPECT_EQ(edit.text(), QString());
}

TEST(FormChecks, AddressMasks) {
  // The first and last characters before the @ stay, with one asterisk for each between them: the
  // eight of "abcdefgh" give six asterisks. One or two characters have nothing between them and
  // are shown whole.
  const struct {
    const char* address;
    const char* shown;
  } cases[] = {
      {"abc@fleet.org", "a*c@fleet.org"},
      {"abcdefgh@fleet.org", "a******h@fleet.org"},
      {"first.last@fleet.org", "f********t@fleet.org"},
      {"ab@fleet.org", "ab@fleet.org"},
      {"a@fleet.org", "a@fleet.org"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormChecks::MaskEmail(QString::fromUtf8(c.address)), QString::fromUtf8(c.shown)) << c.address;
  // The last four characters follow a fixed run of six X, so the mask does not tell how long the
  // number is. A number of four characters stays as it is.
  EXPECT_EQ(FormChecks::MaskPhone(QStringLiteral("+4412345678")), QStringLiteral("XXXXXX5678"));
  EXPECT_EQ(FormChecks::MaskPhone(QStringLiteral("12345")), QStringLiteral("XXXXXX2345"));
  EXPECT_EQ(FormChecks::MaskPhone(QStringLiteral("1234")), QStringLiteral("1234"));
}

TEST(CountryCodes, TheListAndItsThreeDropDowns) {
  ReadCountryCode countries(nullptr);
  ASSERT_EQ(countries.code.size(), 241);
  EXPECT_EQ(countries.countrycode1.first(), QStringLiteral("+93 Afghanistan"));
  // The name stands in two neighbouring rows, so indexOf alone finds just the first.
  EXPECT_EQ(countries.country.indexOf(QStringLiteral("Israel")), 102);
  EXPECT_EQ(countries.country.lastIndexOf(QStringLiteral("Israel")), 103);
  EXPECT_EQ(countries.country.indexOf(QStringLiteral("Réunion")),
            countries.country.indexOf(QStringLiteral("Rwanda")) + 1);
  // Codes that must reach their countries.
  const struct {
    const char* name;
    const char* dial;
  } codes[] = {{"Cyprus", "+357"}, {"Guyana", "+592"}, {"Cayman Islands", "+1 345"}, {"Kazakhstan", "+7 7"}};
  // The lists code and country share their index. value() gives an empty string for a name that is
  // not found, so the comparison fails instead of reading out of range.
  for (const auto& c : codes)
    EXPECT_EQ(countries.code.value(countries.country.indexOf(QString::fromUtf8(c.name))),
              QString::fromUtf8(c.dial))
        << c.name;

  // The sign-up drop-down's option k is row k; the placeholder changes nothing.
  ASSERT_EQ(countries.dropdown->options().size(), 242);
  countries.OnSelectCountryCode(4);
  EXPECT_EQ(countries.LabelText->text(), QStringLiteral("+1 684"));
  countries.OnSelectCountryCode(0);
  EXPECT_EQ(countries.LabelText->text(), QStringLiteral("+1 684"));
  EXPECT_EQ(countries.noNumDropdownLabelText->text(), QString());

  // The edit drop-down is filled afresh at each sign-in, the current code first.
  countries.EditCountryCode(QStringLiteral("+44"));
  countries.EditCountryCode(QStringLiteral("+91"));
  const QStringList edit = countries.editCodeDropdown->options();
  ASSERT_EQ(edit.size(), 242);
  EXPECT_EQ(edit.first(), QStringLiteral("+91"));
  countries.OnSelectEditCountryCode(int(edit.size()) - 1);
  EXPECT_EQ(countries.editCodeLabelText->text(), QStringLiteral("+263"));
}

}  // namespace
}  // namespace km
