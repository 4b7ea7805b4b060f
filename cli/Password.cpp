#include "Password.h"

#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "Options.h"
#include "RepairFile.h"
#include "StopRequest.h"

namespace quillon::cli {

namespace {

constexpr std::string_view kPasswordOption = "--password";

void Wipe(std::string& text) {
  explicit_bzero(text.data(), text.size());
  text.clear();
}

// The first line, without its line end.
std::string FirstLine(std::string text) {
  const size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) {
    explicit_bzero(text.data() + end, text.size() - end);
    text.resize(end);
  }
  return text;
}

// Shows the prompt and reads a line from standard input with the terminal's
// echo off - off before the prompt appears, so that nothing typed after it
// is shown; nothing when the input ends or a stop was asked for first.
std::optional<std::string> ReadHidden(const std::string& prompt) {
  termios saved{};
  const bool terminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    termios hidden = saved;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
  }
  std::fputs(prompt.c_str(), stderr);
  std::fflush(stderr);
  std::string line;
  bool ended = false;
  for (char c = 0;;) {
    const ssize_t got = ::read(STDIN_FILENO, &c, 1);
    if (got < 0 && errno == EINTR && !StopRequested()) continue;
    if (got <= 0 || c == '\n') {
      ended = got <= 0;
      break;
    }
    line += c;
  }
  if (terminal) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  std::fputs("\n", stderr);
  if (ended || StopRequested()) {
    Wipe(line);
    return std::nullopt;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

int32_t Deliver(std::string_view password, const RepairPasswordQuery& query) {
  if (password.empty() || password.size() > query.capacity) return 0;
  std::copy(password.begin(), password.end(), query.buffer);
  return static_cast<int32_t>(password.size());
}

}  // namespace

void HidePasswordArguments(int argc, char** argv, const PasswordOption& option) {
  if (option.kind != PasswordOption::Kind::kText || option.value.empty()) return;
  const std::string joined = std::string(kPasswordOption) + "=" + option.value;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg == joined) {
      explicit_bzero(argv[i] + kPasswordOption.size() + 1, option.value.size());
    } else if (arg == kPasswordOption && i + 1 < argc && argv[i + 1] == option.value) {
      explicit_bzero(argv[i + 1], option.value.size());
      ++i;
    }
  }
}

PasswordSource::PasswordSource(PasswordOption option) : m_option(std::move(option)) {
  if (m_option.kind == PasswordOption::Kind::kText) m_given = m_option.value;
}

PasswordSource::~PasswordSource() {
  Wipe(m_given);
  if (m_option.kind == PasswordOption::Kind::kText) Wipe(m_option.value);
}

bool PasswordSource::ReadsStandardInput() const {
  return m_option.kind == PasswordOption::Kind::kFile && m_option.value == kStandardStream;
}

void PasswordSource::AllowPrompt(std::string sourceName) { m_sourceName = std::move(sourceName); }

std::optional<std::string> PasswordSource::Load() {
  if (m_option.kind != PasswordOption::Kind::kFile) return std::nullopt;
  std::string text;
  if (ReadsStandardInput()) {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream file(m_option.value, std::ios::binary);
    if (!file) return "cannot read the password file " + Shown(m_option.value, true);
    text.assign(std::istreambuf_iterator<char>(file), {});
  }
  m_given = FirstLine(std::move(text));
  return std::nullopt;
}

int32_t PasswordSource::Answer(const RepairPasswordQuery& query) {
  if (!m_givenTried && m_option.kind != PasswordOption::Kind::kNone) {
    m_givenTried = true;
    return Deliver(m_given, query);
  }
  // Standard input that carried the password file is not a terminal to ask.
  if (!m_sourceName || ReadsStandardInput() || !::isatty(STDIN_FILENO)) return 0;
  std::optional<std::string> typed = Prompt(query.attempt);
  if (!typed) return 0;
  const int32_t length = Deliver(*typed, query);
  Wipe(*typed);
  return length;
}

std::optional<std::string> PasswordSource::Prompt(uint32_t attempt) {
  if (attempt > 1 || m_givenTried)
    std::fprintf(stderr, "The password does not open %s.\n", m_sourceName->c_str());
  return ReadHidden("Password for " + *m_sourceName + ": ");
}

}  // namespace quillon::cli
