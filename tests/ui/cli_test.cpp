// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line program against the main window: the same inputs give the
// same texts, or the same messages.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QProcess>
#include <QTest>
#include <functional>

#include "fixture.h"
#include "ui/combo.h"

namespace uitest {
namespace {

struct CliRun {
  int status = -1;
  QStringList header;
  QStringList values;
  QStringList messages;  // stderr, a line each
  QString out;
};

CliRun RunCli(const char* mark, const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(QUIRVANTOR_CLI),
                QStringList{QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--decimal-mark"),
                            QString::fromLatin1(mark)} +
                    arguments);
  EXPECT_TRUE(process.waitForFinished(10000));
  CliRun run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  const QString separator = *mark == ',' ? QStringLiteral(";") : QStringLiteral(",");
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  if (lines.size() == 2) {
    run.header = lines[0].split(separator);
    run.values = lines[1].split(separator);
  }
  run.messages = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
  return run;
}

// A column of the CLI's output by its key, the same in either language, and
// the window's field that shows the same text, or "" where no field does.
struct Column {
  const char* key;
  const char* field;
};
using Columns = std::vector<Column>;

const Columns kCpuColumns = {{"multiplier", "EDITmulti"}, {"cpu_mhz", "EDITcpu"}, {"agp_mhz", "EDITagp"},
                             {"pci_mhz", "EDITpci"},      {"agp_rule", ""},       {"agp_divider", ""},
                             {"pci_rule", ""},            {"pci_divider", ""}};
const Column kDissipation{"dissipation_w", "EDITabwaerme"};
const Columns kRamColumns = {{"clock_mhz", "EDITnsmhz"}, {"effective_mhz", "EDITmhz1"}};

struct Case {
  const char* name;
  const char* mark;
  QStringList arguments;
  std::function<void()> inWindow;  // the same inputs, typed and clicked
  Columns columns;                 // every column the CLI writes; none where it fails
};

class CliAgainstWindow : public Program {
 protected:
  void pickType(int index) {
    ui::ComboBox* list = combo("COBcputyp");
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
  }

  void expectSame(const Case& row) {
    SCOPED_TRACE(std::string(row.name) + " with '" + row.mark + "'");
    start(row.mark);
    row.inWindow();
    std::vector<QString> boxes;
    for (const Box& box : answerer->boxes) boxes.push_back(box.text);
    const bool failed = !boxes.empty() && answerer->boxes.back().icon == QMessageBox::Critical;
    const CliRun cli = RunCli(row.mark, row.arguments);
    EXPECT_EQ(std::vector<QString>(cli.messages.begin(), cli.messages.end()), boxes);
    if (failed) {
      EXPECT_EQ(cli.status, 1);
      EXPECT_TRUE(cli.out.isEmpty()) << cli.out.toStdString();
      return;
    }
    EXPECT_EQ(cli.status, 0);
    ASSERT_EQ(cli.values.size(), cli.header.size()) << cli.out.toStdString();
    ASSERT_EQ(cli.header.size(), static_cast<qsizetype>(row.columns.size())) << cli.out.toStdString();
    for (const Column& column : row.columns) {
      const qsizetype at = cli.header.indexOf(QString::fromLatin1(column.key));
      ASSERT_GE(at, 0) << "no column " << column.key << " in " << cli.out.toStdString();
      if (*column.field) {
        // CSV gives the watts without the "W" the window shows.
        QString shown = text(column.field);
        if (cli.header[at].endsWith(QStringLiteral("_w")) && shown.endsWith(u'W')) shown.chop(1);
        EXPECT_EQ(cli.values[at], shown) << column.field;
      }
    }
  }
};

TEST_F(CliAgainstWindow, SameTextsOrSameMessages) {
  const auto ram = [this](const char* ns, const char* kind) {
    return [=, this] {
      type("EDITns", QString::fromLatin1(ns));
      type("COBram", QString::fromLatin1(kind));
      click("BTNumrechnen");
    };
  };
  const auto leave = [this](const char* field, const char* typed) {
    return [=, this] {
      type(field, QString::fromLatin1(typed));
      QTest::keyClick(find(field), Qt::Key_Tab);
    };
  };
  const auto cpu = [this](const char* multi, const char* mhz, const char* fsb, int processor) {
    return [=, this] {
      if (processor >= 0) pickType(processor);
      type("EDITmulti", QString::fromLatin1(multi));
      if (*mhz) edit("EDITmhz")->setProgramText(QString::fromLatin1(mhz));
      type("COBfsb", QString::fromLatin1(fsb));
      click("BTNrechnen");
    };
  };
  Columns withPower = kCpuColumns;
  withPower.push_back(kDissipation);
  const auto q = [](std::initializer_list<const char*> words) {
    QStringList list;
    for (const char* word : words) list << QString::fromUtf8(word);
    return list;
  };

  const std::vector<Case> rows = {
      {"ram 6 ddr", ".", q({"ram", "6"}), ram("6", "DDR"), kRamColumns},
      {"ram 7,5 sdr", ",", q({"ram", "7,5", "--type", "sdr"}), ram("7,5", "SDR"), kRamColumns},
      {"ram 7.5 qdr", ",", q({"ram", "7.5", "--type", "qdr"}), ram("7.5", "QDR"), kRamColumns},
      {"ram abc", ".", q({"ram", "abc"}), ram("abc", "DDR"), {}},
      {"ram 1..: warned, then 0", ".", q({"ram", "1.."}), ram("1..", "DDR"), {}},
      {"rating 1800", ".", q({"rating", "1800"}), leave("EDITmhz", "1800"), {{"rating", "EDITrating"}}},
      {"rating below the range", ",", q({"rating", "50"}), leave("EDITmhz", "50"), {{"rating", "EDITrating"}}},
      {"clock of 2200", ".", q({"clock", "2200"}), leave("EDITrating", "2200"), {{"clock_mhz", "EDITmhz"}}},
      {"cfm 35.5", ".", q({"cfm", "35.5"}), leave("EDITcfm", "35.5"), {{"m3h", "EDITmmmh"}}},
      {"m3h 60,35", ",", q({"m3h", "60,35"}), leave("EDITmmmh", "60,35"), {{"cfm", "EDITcfm"}}},
      {"cfm x", ",", q({"cfm", "x"}), leave("EDITcfm", "x"), {}},
      {"cpu x10 133.33", ".", q({"cpu", "--multi", "10", "--fsb", "133.33"}), cpu("10", "", "133.33", -1),
       kCpuColumns},
      {"cpu 1800 MHz at 133,33", ",", q({"cpu", "--clock", "1800", "--fsb", "133,33"}), cpu("", "1800", "133,33", -1),
       kCpuColumns},
      {"cpu Athlon XP x11 200", ".", q({"cpu", "--multi", "11", "--fsb", "200", "--type", "Athlon XP"}),
       cpu("11", "", "200", 0), withPower},
      {"cpu Athlon XP with the voltage emptied: no dissipation", ".",
       q({"cpu", "--multi", "10", "--fsb", "133.33", "--type", "Athlon XP", "--vcore", ""}),
       [=, this] {
         pickType(0);
         type("EDITvcore", QString());
         cpu("10", "", "133.33", -1)();
         EXPECT_TRUE(text("EDITabwaerme").isEmpty());  // the power step was skipped
       },
       kCpuColumns},
      {"cpu x1 3e17: the AGP clock fails to round", ".", q({"cpu", "--multi", "1", "--fsb", "3e17"}),
       cpu("1", "", "3e17", -1), {}},
      {"cpu fsb 0 while working out the multiplier", ".", q({"cpu", "--clock", "1800", "--fsb", "0"}),
       cpu("", "1800", "0", -1), {}},
  };
  for (const Case& row : rows) expectSame(row);
}

TEST_F(CliAgainstWindow, DividerSettingsAsTheDialogHoldsThem) {
  const Columns& fields = kCpuColumns;
  const auto calculate = [this](const char* fsb) {
    type("EDITmulti", QStringLiteral("10"));
    type("COBfsb", QString::fromLatin1(fsb));
    click("BTNrechnen");
  };
  expectSame({"separate AGP, only 2/5 on", ".",
              {"cpu", "--multi", "10", "--fsb", "200", "--separate-agp", "--agp-on", "0/1/0"},
              [&] {
                find<QCheckBox>("CBOXteiler")->click();
                find<QCheckBox>("CBOXagp2")->click();
                calculate("200");
              },
              fields});
  expectSame({"a PCI threshold with two marks: warned by each rule that reads it", ".",
              {"cpu", "--multi", "10", "--fsb", "100", "--pci", "1.3.3/166.67/200.00"},
              [&] {
                edit("EDITpci2")->setProgramText(QStringLiteral("1.3.3"));
                calculate("100");
              },
              fields});
  expectSame({"PCI dividers off, comma thresholds", ",",
              {"cpu", "--multi", "10", "--fsb", "166,67", "--pci-on", "0/0/0"},
              [&] {
                for (const char* name : {"CBOXpci1", "CBOXpci2", "CBOXpci3"}) find<QCheckBox>(name)->click();
                calculate("166,67");
              },
              fields});
}

}  // namespace
}  // namespace uitest
