/*
 * Runs a script one line at a time against a Driver. Words cuts a line into typed arguments,
 * RunCommand matches the first word and calls the driver, and RunScript puts the line number
 * before an error. The first failure ends the script.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>

#include "drive/game_state.h"

namespace pellora {
namespace {

/// The most seconds that one command may name: some thirty years.
constexpr double kLongestTime = 1e9;

/// The words of one line, taken from the left.
class Words {
 public:
  // Holds only a view, so the line must outlive this object.
  explicit Words(std::string_view line) : mRest(Trimmed(line)) {}

  // Gives an empty word once nothing is left, which callers turn into their own errors.
  std::string_view Next() {
    const std::string_view word = mRest.substr(0, mRest.find_first_of(" \t"));
    mRest = Trimmed(mRest.substr(word.size()));
    return word;
  }

  /// All that is left, blanks included.
  std::string Rest(std::string_view what) {
    if (mRest.empty()) throw std::runtime_error(fmt::format("expected {}", what));
    return std::string(std::exchange(mRest, {}));
  }

  double Number(double low, double high, std::string_view what) {
    const std::string_view word = Next();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number, so "2s" is refused. The range is tested in the negative
    // because NaN fails every comparison and would slip past a test for too low or too high.
    if (error != std::errc() || end != word.data() + word.size() || !(number >= low && number <= high)) {
      throw std::runtime_error(fmt::format("expected {}, not \"{}\"", what, word));
    }
    return number;
  }

  double Duration() { return Number(0, kLongestTime, "a number of seconds from 0"); }

  Vec2 Point() {
    const double x = Number(0, 1, "X from 0 to 1");
    return {x, Number(0, 1, "Y from 0 to 1")};
  }

  /// Passes on the last argument, once it is sure that nothing but a comment follows.
  template <class T>
  T Last(T argument) const {
    // The argument has been taken by the time this runs, so "wait 2 3" throws over the 3 before
    // any time has passed.
    End();
    return argument;
  }

  // A comment has to start a word: "wait 2 #x" is accepted, "wait 2#x" is not.
  bool Ended() const { return mRest.empty() || mRest.starts_with('#'); }
  void End() const {
    if (!Ended()) throw std::runtime_error(fmt::format("unexpected \"{}\"", mRest));
  }

 private:
  std::string_view mRest;
};

void RunCommand(Driver& driver, Words words, std::ostream& out) {
  if (words.Ended()) return;
  const std::string_view command = words.Next();
  if (command == "wait") {
    driver.Wait(words.Last(words.Duration()));
  } else if (command == "tap") {
    driver.Tap(words.Last(words.Point()));
  } else if (command == "drag") {
    // Two statements, as C++ does not fix the order in which the arguments of one call are
    // evaluated.
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    driver.Drag(from, to, words.Last(words.Duration()));
  } else if (command == "click") {
    // Rest takes the line to its end, so that names may hold blanks. A # is part of the path here
    // and starts no comment.
    driver.Click(words.Rest("a path"));
  } else if (command == "type") {
    driver.Type(words.Rest("a text"));
  } else if (command == "focus") {
    const std::string_view way = words.Last(words.Next());
    if (way != "on" && way != "off") throw std::runtime_error("expected on or off");
    driver.Focus(way == "on");
  } else if (command == "skip") {
    driver.Skip(words.Last(words.Number(-kLongestTime, kLongestTime, "a number of seconds")));
  } else if (command == "shot") {
    driver.Shot(words.Rest("a file"));
  } else if (command == "state") {
    words.End();
    // Flushed at once, so that a program at the other end of a pipe can answer each state with its
    // next command.
    if (!(out << GameState::Read().Json() << '\n').flush()) throw std::runtime_error("cannot print the state");
  } else {
    throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
  }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
  std::string line;
  // Asks whether the game runs before reading, so that a script on standard input is not waited
  // for after the game has quit.
  for (int number = 1; driver.Running() && std::getline(script, line); ++number) {
    try {
      RunCommand(driver, Words(line), out);
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("line {}: {}", number, failure.what()));
    }
  }
}

}  // namespace pellora
