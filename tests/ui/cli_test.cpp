// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line program against the main window: the same inputs give the
// same texts, or the same messages.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "ui/combo.h"

namespace uitest {
namespace {

// What one run left behind. The status stays -1 if the program did not start, ran out of time or
// was ended by a signal; header and values stay empty unless stdout held exactly two lines.
struct CliRun {
  int status = -1;
  QStringList header;
  QStringList values;
  QStringList messages;  // stderr, a line each
  QString out;
};

// Started by posix_spawn, not QProcess: QProcess starts a program by a clone
// with CLONE_PIDFD, which qemu-user (the arm64 build's tests) refuses.
CliRun RunCli(const char* mark, const QStringList& arguments) {
  std::vector<std::string> words{QUIRVANTOR_CLI, "--format", "csv", "--decimal-mark", mark};
  for (const QString& argument : arguments) words.push_back(argument.toStdString());
  // The pointers go into the strings of words, so they are taken only once words is complete: a
  // later push_back could move the strings and leave them dangling. The list ends with a null
  // pointer, as posix_spawn requires.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  CliRun run;
  int out[2], err[2];
  // Close-on-exec keeps the child from inheriting the pipes' own descriptors; the copies that
  // adddup2 makes as its stdout and stderr do not carry the flag and stay open.
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipes";
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  pid_t pid = -1;
  // Returns an error number rather than setting errno, and does not search PATH, so argv[0] must
  // be the program's path.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its copies of the write ends, or the reads below would never see the
  // end of the output and each run would last until the deadline.
  close(out[1]);
  close(err[1]);
  // Both outputs read as they come, so that neither pipe fills; ten seconds
  // at most, as a program that hangs must fail the test, not stop it.
  QByteArray bytes[2];
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // If the start failed the loop is skipped, and the read ends are closed after it.
  bool finished = spawned == 0;
  while (finished && (fds[0].fd >= 0 || fds[1].fd >= 0)) {
    // The time left is worked out anew each round, so a program that keeps writing cannot stretch
    // the ten seconds. Once it is used up, ready becomes 0, the same as a poll that timed out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const int ready = left.count() > 0 ? poll(fds, 2, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      finished = false;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, not only POLLIN: a closed pipe may report just POLLHUP, and
      // only the read returning 0 takes it off the list.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char chunk[4096];
      const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
      if (n > 0) {
        bytes[i].append(chunk, n);
      } else {
        close(fds[i].fd);
        // poll skips negative descriptors, so -1 marks this output as done while the other is
        // still read; the loop ends when both are.
        fds[i].fd = -1;
      }
    }
  }
  for (const pollfd& fd : fds)
    if (fd.fd >= 0) close(fd.fd);
  if (spawned == 0) {
    // Killed before the wait, which would otherwise block on a program that hangs. The wait also
    // reaps the child, so no zombie is left.
    if (!finished) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = finished && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  EXPECT_TRUE(finished) << (spawned == 0 ? "did not end within 10 s: " : "did not start: ") << QUIRVANTOR_CLI;
  run.out = QString::fromUtf8(bytes[0]);
  // With a decimal comma the columns are separated by ";", as "," occurs inside the numbers.
  const QString separator = *mark == ',' ? QStringLiteral(";") : QStringLiteral(",");
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  // A header line and one line of values. Empty columns are kept when these are split, so both
  // lists stay aligned by position.
  if (lines.size() == 2) {
    run.header = lines[0].split(separator);
    run.values = lines[1].split(separator);
  }
  run.messages = QString::fromUtf8(bytes[1]).split(u'\n', Qt::SkipEmptyParts);
  return run;
}

// A column of the CLI's output by its key, the same in either language, and
// the window's field that shows the same text, or "" where no field does.
struct Column {
  const char* key;
  const char* field;
};
using Columns = std::vector<Column>;

// The rules and dividers have no field in the window, so only the presence of their columns is
// checked. The order here does not matter, as expectSame looks columns up by key.
const Columns kCpuColumns = {{"multiplier", "EDITmulti"}, {"cpu_mhz", "EDITcpu"}, {"agp_mhz", "EDITagp"},
                             {"pci_mhz", "EDITpci"},      {"agp_rule", ""},       {"agp_divider", ""},
                             {"pci_rule", ""},            {"pci_divider", ""}};
// Kept apart from the other columns because it is written only when the dissipation was worked
// out; the test adds it for such rows.
const Column kDissipation{"dissipation_w", "EDITabwaerme"};
const Columns kRamColumns = {{"clock_mhz", "EDITnsmhz"}, {"effective_mhz", "EDITmhz1"}};

// One comparison. The arguments leave out the mark and the format, which RunCli puts in front, and
// inWindow runs only after the window was started with the same mark.
struct Case {
  const char* name;
  const char* mark;
  QStringList arguments;
  std::function<void()> inWindow;  // the same inputs, typed and clicked
  Columns columns;                 // every column the CLI writes; none where it fails
};

class CliAgainstWindow : public Program {
 protected:
  // Chooses the row in the opened list and confirms it with Return, as a user does, instead of
  // setting the index on the box itself.
  void pickType(int index) {
    ui::ComboBox* list = combo("COBcputyp");
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
  }

  // Runs the inputs in the window first and takes its texts and message boxes as the expectation
  // for the command line, so the rows hold no expected numbers of their own.
  void expectSame(const Case& row) {
    SCOPED_TRACE(std::string(row.name) + " with '" + row.mark + "'");
    start(row.mark);
    row.inWindow();
    std::vector<QString> boxes;
    for (const Box& box : answerer->boxes) boxes.push_back(box.text);
    // Only a critical box at the end counts as a failure. Warnings before it, or alone, do not:
    // the command line must then still succeed and print the warnings on stderr, in the same
    // order.
    const bool failed = !boxes.empty() && answerer->boxes.back().icon == QMessageBox::Critical;
    const CliRun cli = RunCli(row.mark, row.arguments);
    EXPECT_EQ(std::vector<QString>(cli.messages.begin(), cli.messages.end()), boxes);
    if (failed) {
      EXPECT_EQ(cli.status, 1);
      EXPECT_TRUE(cli.out.isEmpty()) << cli.out.toStdString();
      return;
    }
    EXPECT_EQ(cli.status, 0);
    // Both size checks are ASSERTs because the loop indexes values by a position found in header.
    // The second also catches columns that the row does not list.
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
  // These helpers return closures that expectSame runs later, once the window exists. They capture
  // by copy, since the helper's own parameters are gone by then.
  const auto ram = [this](const char* ns, const char* kind) {
    return [=, this] {
      type("EDITns", QString::fromLatin1(ns));
      type("COBram", QString::fromLatin1(kind));
      click("BTNumrechnen");
    };
  };
  // Tab takes the focus out of the field, and that is what makes the window convert.
  const auto leave = [this](const char* field, const char* typed) {
    return [=, this] {
      type(field, QString::fromLatin1(typed));
      QTest::keyClick(find(field), Qt::Key_Tab);
    };
  };
  // An empty multi empties that field, so the window works the multiplier out from the clock; an
  // empty mhz leaves the clock field alone, and a negative processor leaves the list alone.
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
         // The type is picked before the voltage is emptied, so cpu() gets -1 and does not pick it
         // again.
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
  // Called last in each row, so that the calculation sees the dividers as already set.
  const auto calculate = [this](const char* fsb) {
    type("EDITmulti", QStringLiteral("10"));
    type("COBfsb", QString::fromLatin1(fsb));
    click("BTNrechnen");
  };
  expectSame({"separate AGP, only 2/5 on", ".",
              {"cpu", "--multi", "10", "--fsb", "200", "--separate-agp", "--agp-on", "0/1/0"},
              [&] {
                // click() toggles, so these rows depend on the state of the boxes right after the
                // start.
                find<QCheckBox>("CBOXteiler")->click();
                find<QCheckBox>("CBOXagp2")->click();
                calculate("200");
              },
              fields});
  // The window changes one threshold only, so the other two on the command line must equal those
  // it starts with.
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
