// latein-vok: moves word lists between dictionaries (.vok) and spreadsheet or
// flash-card files, and checks a dictionary before it is handed out.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "internal/fd_io.h"
#include "vok/vok.h"

namespace {

constexpr int exitClean = 0;
constexpr int exitFindings = 1;
constexpr int exitUsage = 2;

const char* const helpText =
    R"(latein-vok – Wortlisten für Linguatrix

Aufruf:
  latein-vok import LISTE NAME [--sep ZEICHEN] [--replace] [--force | --append]
                               [--lektion N]
  latein-vok export NAME.vok [DATEI] [--tsv] [--force]
  latein-vok check NAME.vok [--ohne-latein]
  latein-vok --help | --version

import   macht aus LISTE (UTF-8, eine Vokabel je Zeile) das Wörterbuch NAME.vok.
         Spalten: Latein, Deutsch 1, Deutsch 2, Hinweis, Lektion – in dieser
         Reihenfolge oder wie eine Kopfzeile sie nennt (latein, deutsch,
         deutsch2, hinweis, lektion oder latin, german, german2, remark,
         lesson). Trennzeichen Komma, Semikolon oder Tabulator werden erkannt;
         --sep , | --sep ";" | --sep tab legt es fest. Karteikarten-Exporte
         "Vorderseite TAB Rückseite" werden verstanden; mehrere Bedeutungen
         auf der Rückseite trennen ";" oder ",".
         Fehlt die zweite Bedeutung, steht "-"; fehlt die Lektion, gilt
         --lektion (voreingestellt 1).
         Zeichen, die Codepage 437 nicht kennt (etwa Längenstriche ā), werden
         mit Zeilennummer gemeldet und der Eintrag wird nicht geschrieben;
         --replace setzt dafür den nächstliegenden Buchstaben ein.
         Ein vorhandenes NAME.vok wird nur mit --force ersetzt; --append hängt
         die neuen Einträge an.
export   schreibt das Wörterbuch als CSV-Datei (UTF-8, mit Kopfzeile) oder mit
         --tsv tabulatorgetrennt ohne Kopfzeile, für Karteikartenprogramme.
         Ohne DATEI geht die Ausgabe auf die Standardausgabe.
check    prüft das Wörterbuch: Zeilenzahl, zu lange Zeilen, leere Zeilen,
         Lektionen, doppelte Einträge und – wenn whitakers-words installiert
         ist – unbekannte lateinische Wörter (--ohne-latein lässt das aus).

Rückgabewert: 0 alles in Ordnung, 1 Einträge ausgelassen oder Fehler im
Wörterbuch gefunden, 2 falscher Aufruf oder Datei nicht lesbar/schreibbar.
)";

struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "--sep" -> value, flags -> ""
};

bool takesValue(const std::string& option) { return option == "--sep" || option == "--lektion"; }

std::optional<Arguments> parseArguments(int argc, char** argv, const std::vector<std::string>& allowed) {
  Arguments args;
  for (int i = 2; i < argc; ++i) {
    std::string word = argv[i];
    if (word.starts_with("--")) {
      std::string value;
      if (const auto eq = word.find('='); eq != std::string::npos) {
        value = word.substr(eq + 1);
        word = word.substr(0, eq);
      } else if (takesValue(word)) {
        if (i + 1 >= argc) {
          std::cerr << "latein-vok: " << word << " braucht einen Wert.\n";
          return std::nullopt;
        }
        value = argv[++i];
      }
      if (std::find(allowed.begin(), allowed.end(), word) == allowed.end()) {
        std::cerr << "latein-vok: unbekannte Option " << word << " (Hilfe: latein-vok --help)\n";
        return std::nullopt;
      }
      args.options[word] = value;
    } else {
      args.positional.push_back(word);
    }
  }
  return args;
}

std::optional<std::string> readWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "latein-vok: " << path << " kann nicht gelesen werden: " << std::strerror(errno) << "\n";
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    std::cerr << "latein-vok: " << path << " ist keine gewöhnliche Datei.\n";
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  if (!platform::readAll(fd, bytes)) {
    std::cerr << "latein-vok: " << path << " kann nicht gelesen werden: " << std::strerror(errno) << "\n";
    ::close(fd);
    return std::nullopt;
  }
  ::close(fd);
  return bytes;
}

// Writes a file completely under a new temporary name beside it, flushed, with
// the permissions of the file it replaces, and renames it over that file (over
// a link's target where the name is a link): the old file stays whole until
// the new one is.
bool replaceFile(const std::string& path, const std::string& bytes) {
  std::string target = path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  const auto slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // A leading dot and no ".vok" at the end: the temporary file is never a dictionary.
  std::string temp = folder + "/." + base + ".neu-XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "latein-vok: im Ordner " << folder << " kann nicht geschrieben werden: " << std::strerror(errno)
              << "\n";
    return false;
  }
  temp = name.data();
  struct stat old {};
  mode_t mode = 0644;
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const bool ok = platform::writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  const int savedErrno = errno;
  if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    std::cerr << "latein-vok: " << path << " kann nicht geschrieben werden: " << std::strerror(ok ? errno : savedErrno)
              << " – die alte Datei ist unverändert.\n";
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

void printFindings(const std::string& file, const std::vector<vok::Finding>& findings) {
  for (const vok::Finding& f : findings) std::cerr << file << ": " << f.message << "\n";
}

int importCommand(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, {"--sep", "--replace", "--force", "--append", "--lektion"});
  if (!args) return exitUsage;
  if (args->positional.size() != 2) {
    std::cerr << "Aufruf: latein-vok import LISTE NAME (Hilfe: latein-vok --help)\n";
    return exitUsage;
  }
  const bool force = args->options.contains("--force");
  const bool append = args->options.contains("--append");
  if (force && append) {
    std::cerr << "latein-vok: --force und --append schließen sich aus.\n";
    return exitUsage;
  }
  vok::ImportOptions options;
  options.replace = args->options.contains("--replace");
  if (const auto sep = args->options.find("--sep"); sep != args->options.end()) {
    const std::string& value = sep->second;
    if (value == "tab" || value == "\\t" || value == "\t") {
      options.separator = '\t';
    } else if (value == "," || value == ";") {
      options.separator = value[0];
    } else {
      std::cerr << "latein-vok: --sep erwartet , oder ; oder tab.\n";
      return exitUsage;
    }
  }
  if (const auto lesson = args->options.find("--lektion"); lesson != args->options.end()) {
    options.defaultLesson = lesson->second;
  }
  std::string target = args->positional[1];
  if (target.ends_with(".vok")) target.resize(target.size() - 4);
  const auto slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (!vok::validDictionaryName(name)) {
    std::cerr << "latein-vok: \"" << name
              << "\" taugt nicht als Wörterbuchname: erlaubt sind Buchstaben (auch Umlaute), Ziffern, - und _.\n";
    return exitUsage;
  }
  const std::string path = target + ".vok";
  if (exists(path) && !force && !append) {
    std::cerr << "latein-vok: " << path << " gibt es schon. Mit --force ersetzen oder mit --append ergänzen.\n";
    return exitUsage;
  }
  const auto text = readWholeFile(args->positional[0]);
  if (!text) return exitUsage;
  const vok::ImportResult result = vok::importWordList(*text, options);
  printFindings(args->positional[0], result.problems);
  if (result.entries.empty()) {
    std::cerr << "latein-vok: " << args->positional[0] << " enthält keine Vokabel, die übernommen werden kann; " << path
              << " wurde nicht geschrieben.\n";
    return exitFindings;
  }
  std::vector<vok::Finding> unused;
  std::string bytes = vok::dictionaryBytes(result.entries, options.replace, unused);
  if (append && exists(path)) {
    const auto old = readWholeFile(path);
    if (!old) return exitUsage;
    const std::size_t lines = vok::splitLines(*old).size();
    if (lines % 5 != 0) {
      std::cerr << "latein-vok: " << path << " hat " << lines
                << " Zeilen, kein Vielfaches von fünf; angehängte Einträge wären verschoben. Bitte erst mit "
                   "\"latein-vok check "
                << path << "\" prüfen.\n";
      return exitFindings;
    }
    std::string joined = *old;
    if (!joined.empty() && !joined.ends_with('\n')) joined += "\r\n";
    bytes = joined + bytes;
  }
  if (!replaceFile(path, bytes)) return exitUsage;
  std::cerr << path << ": " << result.entries.size() << (result.entries.size() == 1 ? " Eintrag" : " Einträge")
            << (append ? " angehängt" : " geschrieben")
            << (result.problems.empty() ? ".\n" : ", andere ausgelassen.\n");
  return result.problems.empty() ? exitClean : exitFindings;
}

int exportCommand(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, {"--tsv", "--force"});
  if (!args) return exitUsage;
  if (args->positional.empty() || args->positional.size() > 2) {
    std::cerr << "Aufruf: latein-vok export NAME.vok [DATEI] (Hilfe: latein-vok --help)\n";
    return exitUsage;
  }
  const auto bytes = readWholeFile(args->positional[0]);
  if (!bytes) return exitUsage;
  std::vector<vok::Finding> problems;
  const auto entries = vok::readDictionary(*bytes, problems);
  printFindings(args->positional[0], problems);
  const std::string text = vok::exportText(entries, args->options.contains("--tsv"));
  if (args->positional.size() == 1) {
    std::cout << text << std::flush;
    if (!std::cout) return exitUsage;
  } else {
    const std::string& out = args->positional[1];
    if (exists(out) && !args->options.contains("--force")) {
      std::cerr << "latein-vok: " << out << " gibt es schon. Mit --force ersetzen.\n";
      return exitUsage;
    }
    if (!replaceFile(out, text)) return exitUsage;
  }
  return problems.empty() ? exitClean : exitFindings;
}

// The words whitakers-words does not know, or nullopt when it is missing. It
// runs once for all words, in a folder of its own (it writes files there).
std::optional<std::vector<std::string>> unknownLatinWords(const std::vector<std::string>& words) {
  char folder[] = "/tmp/latein-vok-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return std::nullopt;
  int input[2];
  int output[2];
  if (::pipe2(input, O_CLOEXEC) != 0) return std::nullopt;
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    return std::nullopt;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(input[0], 0);
    ::dup2(output[1], 1);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, 2);
    if (::chdir(folder) != 0) ::_exit(127);
    ::execlp("whitakers-words", "whitakers-words", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  std::string text;
  for (const std::string& w : words) text += w + "\n";
  text += "\n\n";
  // A second process writes the words while this one reads the answers, so
  // neither pipe can fill up and stop whitakers-words.
  const pid_t writer = ::fork();
  if (writer == 0) {
    platform::writeAll(input[1], text);
    ::_exit(0);
  }
  ::close(input[1]);
  std::string answer;
  platform::readAll(output[0], answer);
  ::close(output[0]);
  int status = 0;
  ::waitpid(writer, &status, 0);
  ::waitpid(child, &status, 0);
  if (DIR* dir = ::opendir(folder)) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") ::unlink((std::string(folder) + "/" + name).c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(folder);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
  std::vector<std::string> unknown;
  std::size_t start = 0;
  while (start < answer.size()) {
    auto end = answer.find('\n', start);
    if (end == std::string::npos) end = answer.size();
    std::string line = answer.substr(start, end - start);
    start = end + 1;
    if (line.find("UNKNOWN") == std::string::npos) continue;
    while (line.starts_with("=>")) line.erase(0, 2);
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const auto last = line.find(' ', first);
    unknown.push_back(line.substr(first, last - first));
  }
  return unknown;
}

int checkCommand(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, {"--ohne-latein"});
  if (!args) return exitUsage;
  if (args->positional.size() != 1) {
    std::cerr << "Aufruf: latein-vok check NAME.vok (Hilfe: latein-vok --help)\n";
    return exitUsage;
  }
  const std::string& file = args->positional[0];
  const auto bytes = readWholeFile(file);
  if (!bytes) return exitUsage;
  const vok::CheckResult check = vok::checkDictionary(*bytes);
  std::vector<vok::Finding> findings = check.findings;
  if (!args->options.contains("--ohne-latein")) {
    std::vector<vok::Finding> unused;
    auto entries = vok::readDictionary(*bytes, unused);
    entries.resize(std::min(entries.size(), check.soundEntries));
    const auto words = vok::latinWords(entries);
    if (const auto unknown = unknownLatinWords(words)) {
      for (const std::string& word : *unknown) {
        int line = 0;
        for (const vok::WordEntry& e : entries) {
          std::string lower = e.latin;
          for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
          if (lower.find(word) != std::string::npos) {
            line = e.sourceLine;
            break;
          }
        }
        findings.push_back({line, "Zeile " + std::to_string(line) + ": whitakers-words kennt das lateinische Wort \"" +
                                      word + "\" nicht."});
      }
    } else {
      std::cerr << file << ": whitakers-words ist nicht installiert; die lateinischen Wörter wurden nicht geprüft.\n";
    }
  }
  std::stable_sort(findings.begin(), findings.end(),
                   [](const vok::Finding& a, const vok::Finding& b) { return a.line < b.line; });
  printFindings(file, findings);
  if (findings.empty()) std::cerr << file << ": in Ordnung.\n";
  return findings.empty() ? exitClean : exitFindings;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << helpText;
    return exitUsage;
  }
  const std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "hilfe") {
    std::cout << helpText;
    return exitClean;
  }
  if (command == "--version") {
    std::cout << "latein-vok (Linguatrix) 1.0\n";
    return exitClean;
  }
  if (command == "import") return importCommand(argc, argv);
  if (command == "export") return exportCommand(argc, argv);
  if (command == "check") return checkCommand(argc, argv);
  std::cerr << "latein-vok: unbekannter Befehl \"" << command << "\" (Hilfe: latein-vok --help)\n";
  return exitUsage;
}
