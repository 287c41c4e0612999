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
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formats/card_box_file.h"
#include "formats/dictionary_layout.h"
#include "shared/fd_io.h"
#include "vok/standing.h"
#include "vok/vok.h"

namespace {

// Turns the words of the command line into one of four jobs on Linguatrix dictionaries: building
// one from a list, writing one out, checking it, or showing progress in its card box. main picks
// the command; each command parses its own arguments, refuses bad combinations before it reads a
// file, and hands the contents to the vok functions as whole strings. Files are replaced through
// prepareFile and commitFile, so a failed write leaves the old one as it was. Messages go to
// stderr, which keeps stdout free for exported data and tables. The exit code tells scripts how it
// went.
constexpr int exitClean = 0;
// Does not mean that nothing was written: import and export also return it after writing a file
// when some entries had problems.
constexpr int exitFindings = 1;
// Also stands for failed reading or writing and for a name that exists without --force, not just
// for a wrong call.
constexpr int exitUsage = 2;

// The limits are spelled out by hand in this text (13.107 entries of five lines make 65.535 lines,
// lessons run from 1 to 9999), so it has to be changed together with the constants and checks that
// enforce them.
const char* const helpText =
    R"(latein-vok – Wortlisten für Linguatrix

Aufruf:
  latein-vok import LISTE NAME [--sep ZEICHEN] [--lektion N] [--replace]
                    [--force | --append] [--teilen] [--ziel ORDNER]
  latein-vok export NAME.vok [DATEI] [--excel | --tsv] [--sep ZEICHEN]
                    [--lektion AUSWAHL] [--force]
  latein-vok check NAME.vok [--ohne-latein]
  latein-vok stand NAME.vok [NAME.vok ...] [--csv] [--datum JJJJ-MM-TT]
  latein-vok --help | --version

import   macht aus LISTE (UTF-8, eine Vokabel je Zeile) das Wörterbuch
         NAME.vok; LISTE „-“ liest die Standardeingabe.
         Spalten: Latein, Deutsch 1, Deutsch 2, Hinweis, Lektion – in dieser
         Reihenfolge oder wie eine Kopfzeile sie nennt (latein, deutsch,
         deutsch2, hinweis, lektion oder latin, german, german2, remark,
         lesson). Komma, Semikolon oder Tabulator als Trennzeichen werden
         erkannt. Karteikarten-Exporte werden verstanden: die Kopfzeilen
         „#separator:“, „#html:“, „#columns:“, „#tags:“ und „#… column:N“
         (Notiztyp, Stapel, Schlagwörter und GUID werden als Spalten
         übergangen), dann Vorderseite und Rückseite; mehrere Bedeutungen
         auf der Rückseite trennen „;“ oder „,“; HTML und Tonverweise fallen
         weg; ein Schlagwort wie „lektion12“, „lesson12“ oder „L12“ gibt die
         Lektion. Fehlt die zweite Bedeutung, steht „-“.
         Jede ausgelassene Zeile wird mit Nummer und Grund gemeldet, am Ende
         die Zahl der geschriebenen und der ausgelassenen Einträge. Eine
         Datei mit einem nicht geschlossenen Anführungszeichen wird gar nicht
         übernommen. Das Programm liest höchstens 13.107 Einträge (65.535
         Zeilen) eines Wörterbuchs; mehr schreibt import nur mit --teilen.
export   schreibt das Wörterbuch als CSV-Datei (UTF-8, Komma, mit Kopfzeile)
         nach DATEI, ohne DATEI oder mit „-“ auf die Standardausgabe.
         Zellen, die mit =, +, -, @ beginnen, bekommen einen Apostroph davor,
         damit ein Tabellenprogramm sie nicht als Formel ausführt; import
         nimmt ihn wieder weg.
check    prüft das Wörterbuch: Zeilenzahl, mehr Zeilen als das Programm liest,
         zu lange Zeilen, leere Zeilen, Lektionen, doppelte Einträge und –
         wenn whitakers-words installiert ist – unbekannte lateinische Wörter.
stand    zeigt, wie weit eine Schülerin oder ein Schüler mit dem Karteikasten
         (latein --karteikasten) ist: je Lektion und zusammen, wie viele
         Wörter in Fach 1 bis Fach 5 stehen und wie viele heute fällig sind.
         Der Karteikasten von NAME.vok ist NAME.kar daneben; ein Wort ohne
         Karteikarte steht in Fach 1 und ist fällig. Mehrere Wörterbücher
         (etwa aus den Datenordnern einer Klasse) ergeben je eine Tabelle.

Optionen von import:
  --sep ZEICHEN   Trennzeichen festlegen: , oder ";" oder tab
  --lektion N     Lektion (1 bis 9999) für Zeilen ohne Lektion oder mit einer,
                  die keine ganze Zahl von 1 bis 9999 ist; ohne die Option
                  bekommen Zeilen ohne Lektion die 1 (und werden genannt),
                  Zeilen mit unbrauchbarer Lektion werden ausgelassen
  --replace       für Zeichen, die Codepage 437 nicht kennt (etwa ā), den
                  nächstliegenden Buchstaben einsetzen; sonst wird der Eintrag
                  gemeldet und ausgelassen
  --force         ein vorhandenes NAME.vok ersetzen
  --append        die Einträge an ein vorhandenes NAME.vok anhängen
  --teilen        mehr als 13.107 Einträge auf NAME1.vok, NAME2.vok, …
                  verteilen, gleich groß und keines größer, als das
                  Programm liest
  --ziel ORDNER   NAME.vok in ORDNER schreiben, etwa in den Datenordner des
                  Programms (~/.local/share/linguatrix, auch bei make run)
Optionen von export:
  --excel         für Excel mit deutschen Einstellungen: Semikolon, UTF-8 mit
                  Byte Order Mark, CR LF
  --sep ZEICHEN   Trennzeichen festlegen: , oder ";" oder tab
  --tsv           tabulatorgetrennt ohne Kopfzeile, für Karteikartenprogramme
  --lektion AUSWAHL  nur diese Lektionen: 5, 5-7 oder 3,5,8-10
  --force         eine vorhandene DATEI ersetzen
Optionen von check:
  --ohne-latein   die lateinischen Wörter nicht mit whitakers-words prüfen
Optionen von stand:
  --csv           als CSV-Datei (UTF-8, Komma, mit Kopfzeile und einer Spalte
                  für die Datei) auf die Standardausgabe, für ein
                  Tabellenprogramm
  --datum JJJJ-MM-TT  fällig an diesem Tag statt heute

Rückgabewert: 0 alles in Ordnung, 1 Einträge ausgelassen oder Fehler im
Wörterbuch gefunden (nichts geschrieben, wenn die Datei als Ganzes nicht
taugt), 2 falscher Aufruf oder Datei nicht lesbar/schreibbar.
)";

// Options are looked up by their full name with the dashes. Flags are asked for with contains,
// because their stored value is normally empty and says nothing.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "--sep" -> value, flags -> ""
};

// Options listed here swallow the next word when they are written without "=". A new option with a
// value must be added here as well as to the allowed list of its command; otherwise its value
// would end up among the positional arguments.
bool takesValue(const std::string& option) {
  return option == "--sep" || option == "--lektion" || option == "--ziel" || option == "--datum";
}

// A name or path from the command line as it can be shown: its control
// characters would act on the terminal.
std::string shown(std::string_view text) {
  std::string visible(text);
  for (char& c : visible) {
    // The cast matters where char is signed: the bytes of "ä" (C3 A4) would be negative, count as
    // less than 32 and turn into question marks. With it, UTF-8 text passes unchanged, while an
    // escape byte before "[2J" comes out as "?[2J".
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return visible;
}

// The arguments after the command; nullopt after a message when they are
// wrong, and "--help" (allowed everywhere) as the only option when it is given.
std::optional<Arguments> parseArguments(int argc, char** argv, const std::vector<std::string>& allowed) {
  Arguments args;
  // Starts at 2 because argv[0] is the program and argv[1] the command that main has already used.
  for (int i = 2; i < argc; ++i) {
    std::string word = argv[i];
    if (word.starts_with("--")) {
      // Returns at once, so words after --help are not looked at; a mistake before it has already
      // ended the parsing with its own message.
      if (word == "--help") return Arguments{{}, {{"--help", ""}}};
      std::string value;
      // The form with "=" is tried first and splits at the first "=": "--sep=;" gives the option
      // "--sep" with the value ";". No following word is used up then.
      if (const auto eq = word.find('='); eq != std::string::npos) {
        value = word.substr(eq + 1);
        word = word.substr(0, eq);
      } else if (takesValue(word)) {
        if (i + 1 >= argc) {
          std::cerr << "latein-vok: " << shown(word) << " braucht einen Wert.\n";
          return std::nullopt;
        }
        // The next word is taken as it stands, even if it begins with dashes, and the loop index
        // moves past it so that it isn't parsed again.
        value = argv[++i];
      }
      // Checked after the split, so that word holds just the option name here. Each command passes
      // its own list, which is why --force is known to import and export but not to check.
      if (std::find(allowed.begin(), allowed.end(), word) == allowed.end()) {
        std::cerr << "latein-vok: unbekannte Option " << shown(word) << " (Hilfe: latein-vok --help)\n";
        return std::nullopt;
      }
      // An option given twice keeps its last value.
      args.options[word] = value;
    } else {
      // A lone "-" has only one dash and lands here, which lets the commands use it for standard
      // input or output.
      args.positional.push_back(word);
    }
  }
  return args;
}

// Has three outcomes: nullopt when --sep was not given, the separator when it is valid, and '\0'
// when the value is unusable. Callers must test for '\0' and report it before they use the
// character.
std::optional<char> separatorOption(const Arguments& args) {
  const auto sep = args.options.find("--sep");
  if (sep == args.options.end()) return std::nullopt;
  const std::string& value = sep->second;
  // A tab is hard to type in a shell, so the word "tab" and the two characters backslash and t are
  // accepted besides a real tab.
  if (value == "tab" || value == "\\t" || value == "\t") return '\t';
  if (value == "," || value == ";") return value[0];
  return '\0';
}

std::string shownName(const std::string& path) { return path == "-" ? "Standardeingabe" : shown(path); }

// Reads errno at the moment of the call, so it has to come before any cleanup such as close or
// unlink that might overwrite the cause.
std::string errorText() { return vok::systemErrorText(errno); }

// Returns the complete contents, or nullopt after it has printed the reason itself; callers just
// pass on exitUsage. An empty file is a success with an empty string.
std::optional<std::string> readWholeFile(const std::string& path) {
  std::string bytes;
  if (path == "-") {
    if (!platform::readAll(0, bytes)) {
      std::cerr << "latein-vok: die Standardeingabe kann nicht gelesen werden: " << errorText() << ".\n";
      return std::nullopt;
    }
    return bytes;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "latein-vok: " << shown(path) << " kann nicht gelesen werden: " << errorText() << ".\n";
    return std::nullopt;
  }
  struct stat info {};
  // Asks the open descriptor rather than the path, so the check applies to the very file that is
  // read next. A folder can be opened read-only as well and is turned away here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    std::cerr << "latein-vok: " << shown(path) << " ist keine gewöhnliche Datei.\n";
    ::close(fd);
    return std::nullopt;
  }
  // The message is printed before the descriptor is closed, since close may change errno.
  if (!platform::readAll(fd, bytes)) {
    std::cerr << "latein-vok: " << shown(path) << " kann nicht gelesen werden: " << errorText() << ".\n";
    ::close(fd);
    return std::nullopt;
  }
  ::close(fd);
  return bytes;
}

// A file written completely under a new temporary name beside its target,
// flushed, with the permissions of the file it replaces; renaming it over
// the target (over a link's target where the name is a link) puts it in
// place, so the old file stays whole until the new one is.
struct PreparedFile {
  std::string path;    // as the user named it
  std::string target;  // where the rename goes
  std::string temp;
};

// First half of a replacement: after success the target is still untouched and the caller owns the
// temporary file. Each result must go to commitFile or discardFile, or the temporary file stays
// behind in the folder.
std::optional<PreparedFile> prepareFile(const std::string& path, const std::string& bytes) {
  std::string target = path;
  // realpath follows links, so that the rename replaces the file a link leads to and keeps the
  // link. For a name that does not exist yet it returns null and the path is used as given. Its
  // buffer comes from malloc and needs free.
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  const auto slash = target.rfind('/');
  // The temporary file must lie in the target's own folder, because rename cannot move a file to
  // another file system. "a/b.vok" gives "a", "b.vok" gives "." and "/b.vok" gives "/", which is
  // why a slash at position 0 is kept.
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // A leading dot and no ".vok" at the end: the temporary file is never a dictionary.
  std::string temp = folder + "/." + base + ".neu-XXXXXX";
  // mkostemp writes the chosen letters over the six X, so it needs a writable buffer with a
  // terminating zero; the final name is read back from it below.
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "latein-vok: im Ordner " << folder << " kann nicht geschrieben werden: " << errorText() << ".\n";
    return std::nullopt;
  }
  temp = name.data();
  struct stat old {};
  mode_t mode = 0644;
  // mkostemp creates the file readable for its owner only. An existing target passes on its
  // permission bits, so that a shared dictionary stays readable for the others after it was
  // replaced.
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    // The umask can only be read by setting it, so it is put back at once. With a umask of 022 a
    // new file gets 0666 without 022, that is 0644, as if it had been created in the ordinary way.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // The steps stop at the first failure, and fsync comes last so that the contents are flushed
  // before the rename gives them the real name.
  bool ok = platform::writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // errno is saved here because close may overwrite it. An error from close itself counts only if
  // everything before it went well, so the message names the first cause.
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    errno = savedErrno;
    std::cerr << "latein-vok: " << shown(path) << " kann nicht geschrieben werden: " << errorText()
              << " – die alte Datei ist unverändert.\n";
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return PreparedFile{path, target, temp};
}

// Second half of a replacement: the rename swaps the file in with one step, so a reader sees
// either the old or the new contents. On failure it removes the temporary file itself, and the
// caller must not discard it again.
bool commitFile(const PreparedFile& file) {
  if (::rename(file.temp.c_str(), file.target.c_str()) != 0) {
    std::cerr << "latein-vok: " << shown(file.path) << " kann nicht geschrieben werden: " << errorText()
              << " – die alte Datei ist unverändert.\n";
    ::unlink(file.temp.c_str());
    return false;
  }
  return true;
}

void discardFile(const PreparedFile& file) { ::unlink(file.temp.c_str()); }

bool replaceFile(const std::string& path, const std::string& bytes) {
  const auto prepared = prepareFile(path, bytes);
  return prepared && commitFile(*prepared);
}

bool exists(const std::string& path) {
  struct stat info {};
  // Uses lstat, so a link that leads nowhere also counts as an existing name and is not replaced
  // without --force.
  return ::lstat(path.c_str(), &info) == 0;
}

// Whether two names lead to one file, so that writing one would replace
// what was to be read from the other.
bool sameFile(const std::string& a, const std::string& b) {
  // Compares device and inode instead of the spelling, which also catches links and different
  // paths to the same file. "-" is a stream rather than a file, and a name that cannot be examined
  // matches nothing.
  struct stat first {};
  struct stat second {};
  return a != "-" && b != "-" && ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void printFindings(const std::string& file, const std::vector<vok::Finding>& findings) {
  // Prints only the message; the line number of a finding serves for sorting and has to be part of
  // the message text if the user is to see it.
  for (const vok::Finding& f : findings) std::cerr << shown(file) << ": " << f.message << "\n";
}

std::string entryCount(std::size_t count) { return vok::germanNumber(count) + (count == 1 ? " Eintrag" : " Einträge"); }

std::string skippedCount(std::size_t count) {
  return count == 0 ? "keiner ausgelassen" : vok::germanNumber(count) + " ausgelassen";
}

// Makes two folder names comparable by resolving links and relative parts. A folder that does not
// exist cannot be resolved and comes back as it was given.
std::string realFolder(const std::string& path) {
  std::string folder = path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    folder = real;
    std::free(real);
  }
  return folder;
}

// Where the program looks for dictionaries: its data folder, the one of the
// starter latein, which make run starts too (LINGUATRIX_DATA_DIR, else
// $XDG_DATA_HOME/linguatrix, else ~/.local/share/linguatrix).
std::string programDataFolder() {
  const char* own = std::getenv("LINGUATRIX_DATA_DIR");
  // Taken as it is, without "/linguatrix" behind it, unlike the two defaults below. An empty
  // variable counts as not set.
  if (own != nullptr && *own != '\0') return own;
  const char* home = std::getenv("HOME");
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string homeText = home != nullptr && *home != '\0' ? home : "~";
  // A relative XDG_DATA_HOME is ignored, as the XDG rules demand. With HOME=/home/x and no other
  // variable the result is /home/x/.local/share/linguatrix; without HOME a literal "~" is left in
  // the text, which nothing here expands.
  return (xdg != nullptr && xdg[0] == '/' ? std::string(xdg) : homeText + "/.local/share") + "/linguatrix";
}

// Tells the teacher how the program finds what was written.
void printWhereTheProgramLooks(const std::vector<std::string>& paths, const std::vector<std::string>& names) {
  // Expects at least one path. Looking at the first is enough, since the parts of a split
  // dictionary differ only in the number at the end of their name and share one folder.
  const std::string dataFolder = programDataFolder();
  const std::string& first = paths.front();
  const auto slash = first.rfind('/');
  const std::string folder = realFolder(slash == std::string::npos ? "." : first.substr(0, slash == 0 ? 1 : slash));
  // This local string hides the function shown within this body. The names can be joined
  // unfiltered because importCommand has already put their common stem through
  // vok::validDictionaryName.
  std::string shown;
  for (std::size_t k = 0; k < names.size(); ++k) shown += (k > 0 ? ", " : "") + names[k];
  if (folder == realFolder(dataFolder)) {
    std::cerr << "Das Programm findet " << (names.size() == 1 ? "es" : "sie")
              << " dort: unter „Vokabeln lernen“, „Wörterbuch wählen“, „eigenes Wörterbuch wählen“ den Namen " << shown
              << " eingeben.\n";
    return;
  }
  std::cerr << "Das Programm sucht Wörterbücher in seinem Datenordner:\n  " << dataFolder
            << " (Befehl latein und make run)\n"
            << (names.size() == 1 ? "Die Datei" : "Die Dateien")
            << " dorthin kopieren oder mit --ziel ORDNER gleich dort schreiben.\n";
}

// Runs in a fixed order: check the options, settle the target path, read and convert the list,
// report what was left out, then write. Everything that can be refused without the list is refused
// before it is read.
int importCommand(int argc, char** argv) {
  const auto args =
      parseArguments(argc, argv, {"--sep", "--replace", "--force", "--append", "--lektion", "--teilen", "--ziel"});
  if (!args) return exitUsage;
  if (args->options.contains("--help")) {
    std::cout << helpText;
    return exitClean;
  }
  if (args->positional.size() != 2) {
    std::cerr << "Aufruf: latein-vok import LISTE NAME (Hilfe: latein-vok --help)\n";
    return exitUsage;
  }
  const bool force = args->options.contains("--force");
  const bool append = args->options.contains("--append");
  const bool split = args->options.contains("--teilen");
  // --force would throw away the entries that --append is meant to keep, so there is no sensible
  // order of preference between them.
  if (force && append) {
    std::cerr << "latein-vok: --force und --append schließen sich aus.\n";
    return exitUsage;
  }
  if (split && append) {
    std::cerr << "latein-vok: --teilen und --append schließen sich aus.\n";
    return exitUsage;
  }
  vok::ImportOptions options;
  options.replace = args->options.contains("--replace");
  if (const auto sep = separatorOption(*args)) {
    if (*sep == '\0') {
      std::cerr << "latein-vok: --sep erwartet , oder \";\" oder tab.\n";
      return exitUsage;
    }
    options.separator = *sep;
  }
  if (const auto lesson = args->options.find("--lektion"); lesson != args->options.end()) {
    // Only the form is checked here; the number stays text and goes on to the import as the lesson
    // for lines that have no usable one.
    if (!vok::validLesson(lesson->second)) {
      std::cerr << "latein-vok: --lektion erwartet eine ganze Zahl von 1 bis 9999, nicht \"" << shown(lesson->second)
                << "\".\n";
      return exitUsage;
    }
    options.lesson = lesson->second;
  }
  std::string target = args->positional[1];
  // NAME may be given with or without the extension. "liste/cap1.vok" becomes the target
  // "liste/cap1" and the name "cap1"; the extension is put back when the path is built, after a
  // part number if there is one.
  if (target.ends_with(formats::dictionaryExtension))
    target.resize(target.size() - formats::dictionaryExtension.size());
  const auto slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  // Checks just the last component, because folders in front of it may have any name.
  if (!vok::validDictionaryName(name)) {
    std::cerr << "latein-vok: \"" << shown(name)
              << "\" taugt nicht als Wörterbuchname: erlaubt sind Buchstaben (auch Umlaute), Ziffern, - und _, "
                 "am Anfang ein Buchstabe, eine Ziffer oder _.\n";
    return exitUsage;
  }
  if (const auto folder = args->options.find("--ziel"); folder != args->options.end()) {
    // Two folders, one in NAME and one in --ziel, would leave open which is meant.
    if (slash != std::string::npos) {
      std::cerr << "latein-vok: mit --ziel steht NAME ohne Ordner.\n";
      return exitUsage;
    }
    struct stat info {};
    if (::stat(folder->second.c_str(), &info) != 0) {
      std::cerr << "latein-vok: den Ordner " << shown(folder->second) << " gibt es nicht (" << errorText()
                << "). Den Datenordner legt das Programm bei seinem ersten Start an.\n";
      return exitUsage;
    }
    if (!S_ISDIR(info.st_mode)) {
      std::cerr << "latein-vok: " << shown(folder->second) << " ist kein Ordner.\n";
      return exitUsage;
    }
    // "daten" and "daten/" both lead to "daten/cap1".
    target = folder->second + (folder->second.ends_with('/') ? "" : "/") + target;
  }
  const std::string path = target + std::string(formats::dictionaryExtension);
  // With --teilen the check has to wait: whether NAME.vok or NAME1.vok and its followers are
  // written depends on the number of entries, which is known only after the import.
  if (!split && exists(path) && !force && !append) {
    std::cerr << "latein-vok: " << shown(path) << " gibt es schon. Mit --force ersetzen oder mit --append ergänzen.\n";
    return exitUsage;
  }
  const std::string& list = args->positional[0];
  // Without this, --force would replace the teacher's list with the dictionary made from it, and
  // --append would add the list to itself.
  if (sameFile(list, path)) {
    std::cerr << "latein-vok: " << shown(list) << " ist selbst " << shown(path)
              << "; bitte einen anderen NAME wählen.\n";
    return exitUsage;
  }
  const auto text = readWholeFile(list);
  if (!text) return exitUsage;
  const vok::ImportResult result = vok::importWordList(*text, options);
  // An error rejects the list as a whole, unlike the problems further down, which each cost one
  // entry. No target has been touched at this point.
  if (result.error) {
    printFindings(shownName(list), {*result.error});
    std::cerr << "latein-vok: nichts wurde übernommen; " << shown(path) << " wurde nicht geschrieben.\n";
    return exitFindings;
  }
  // Notes and problems arrive as two lists and are merged into the order of the source lines. The
  // stable sort keeps a note ahead of a problem on the same line.
  std::vector<vok::Finding> messages = result.notes;
  messages.insert(messages.end(), result.problems.begin(), result.problems.end());
  std::stable_sort(messages.begin(), messages.end(),
                   [](const vok::Finding& a, const vok::Finding& b) { return a.line < b.line; });
  printFindings(shownName(list), messages);
  // Only problems count as skipped entries and influence the exit code; notes are merely shown.
  const std::size_t skipped = result.problems.size();
  if (result.entries.empty()) {
    std::cerr << "latein-vok: " << shownName(list) << " enthält keine Vokabel, die übernommen werden kann ("
              << skippedCount(skipped) << "); " << shown(path) << " wurde nicht geschrieben.\n";
    return exitFindings;
  }
  const std::size_t limit = formats::maxDictionaryEntries;
  // Handed to dictionaryBytes and not read afterwards; what the user sees comes from the import
  // result above.
  std::vector<vok::Finding> unused;
  std::vector<std::string> paths;
  std::vector<std::string> names;
  // Exactly the limit still fits into one file, so a list of 13,107 entries keeps the plain
  // NAME.vok even with --teilen.
  if (split && result.entries.size() > limit) {
    const std::vector<std::size_t> sizes = vok::partSizes(result.entries.size());
    std::vector<std::string> existing;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      paths.push_back(target + std::to_string(k + 1) + std::string(formats::dictionaryExtension));
      names.push_back(name + std::to_string(k + 1));
      // All taken names are collected before anything is written, so the user learns of every
      // conflict at once and no half set of parts appears beside old files.
      if (exists(paths.back()) && !force) existing.push_back(paths.back());
    }
    if (!existing.empty()) {
      std::cerr << "latein-vok: ";
      for (std::size_t k = 0; k < existing.size(); ++k) std::cerr << (k > 0 ? ", " : "") << shown(existing[k]);
      std::cerr << " gibt es schon. Mit --force ersetzen; nichts wurde geschrieben.\n";
      return exitUsage;
    }
    // Every part is first written under a temporary name and renamed only when all are complete. A
    // full disk at the third part therefore leaves none of the new parts behind.
    std::vector<PreparedFile> prepared;
    std::size_t start = 0;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      // Each part takes the next sizes[k] entries in list order. With sizes of 10,000 and 10,000
      // the ranges are 0 to 9,999 and 10,000 to 19,999. The sizes must add up to the number of
      // entries, or the range would miss some or run past the end.
      const std::vector<vok::WordEntry> part(result.entries.begin() + static_cast<std::ptrdiff_t>(start),
                                             result.entries.begin() + static_cast<std::ptrdiff_t>(start + sizes[k]));
      start += sizes[k];
      auto file = prepareFile(paths[k], vok::dictionaryBytes(part, options.replace, unused));
      if (!file) {
        for (const PreparedFile& p : prepared) discardFile(p);
        return exitUsage;
      }
      prepared.push_back(std::move(*file));
    }
    for (std::size_t k = 0; k < prepared.size(); ++k) {
      if (!commitFile(prepared[k])) {
        // commitFile has already removed the temporary file of part k, so the cleanup begins with
        // the next one. Parts renamed before stay in place, and the message says how many there
        // are.
        for (std::size_t j = k + 1; j < prepared.size(); ++j) discardFile(prepared[j]);
        if (k > 0) std::cerr << "latein-vok: geschrieben wurden nur die ersten " << k << " Teile.\n";
        return exitUsage;
      }
      std::cerr << shown(paths[k]) << ": " << entryCount(sizes[k]) << " geschrieben.\n";
    }
    std::cerr << shownName(list) << ": " << entryCount(result.entries.size()) << " auf " << sizes.size()
              << " Wörterbücher verteilt, " << skippedCount(skipped) << ".\n";
  } else {
    // The check postponed above for --teilen, now that the list turned out to fit into a single
    // file.
    if (split && exists(path) && !force) {
      std::cerr << "latein-vok: " << shown(path) << " gibt es schon. Mit --force ersetzen; nichts wurde geschrieben.\n";
      return exitUsage;
    }
    std::string bytes = vok::dictionaryBytes(result.entries, options.replace, unused);
    std::size_t total = result.entries.size();
    // With --append and no such dictionary yet, this block is passed over and a new file is
    // written.
    if (append && exists(path)) {
      const auto old = readWholeFile(path);
      if (!old) return exitUsage;
      const std::size_t lines = vok::splitLines(*old).size();
      // An entry is recognised only by its position, five lines at a time. If the old file had 12
      // lines, two would be left over and the first new line would be read as the third line of
      // that broken entry, shifting everything after it.
      if (lines % formats::linesPerEntry != 0) {
        std::cerr << "latein-vok: " << shown(path) << " hat " << vok::germanNumber(lines)
                  << " Zeilen, kein Vielfaches von fünf; angehängte Einträge wären verschoben. Bitte erst mit "
                     "\"latein-vok check "
                  << shown(path) << "\" prüfen.\n";
        return exitFindings;
      }
      total += lines / formats::linesPerEntry;
      std::string joined = *old;
      // Without a line end on the last old line, the first Latin word would be glued to it and all
      // following lines would move up by one. An empty file needs none.
      if (!joined.empty() && !joined.ends_with('\n')) joined += "\r\n";
      bytes = joined + bytes;
    }
    // total includes the old entries when appending: 13,000 old and 200 new ones make 13,200 and
    // are refused. Nothing has been written yet, as the new contents exist only in memory.
    if (total > limit) {
      std::cerr << "latein-vok: " << shown(path) << " bekäme " << entryCount(total) << "; das Programm liest höchstens "
                << vok::germanNumber(limit) << " Einträge (" << vok::germanNumber(formats::maxDictionaryLines)
                << " Zeilen) eines Wörterbuchs. "
                << (append ? "Bitte in ein neues Wörterbuch schreiben"
                           : "Mit --teilen entstehen " + name + "1.vok, " + name + "2.vok, … mit je höchstens " +
                                 vok::germanNumber(limit) + " Einträgen")
                << "; nichts wurde geschrieben.\n";
      return exitFindings;
    }
    if (!replaceFile(path, bytes)) return exitUsage;
    std::cerr << shown(path) << ": " << entryCount(result.entries.size()) << (append ? " angehängt" : " geschrieben")
              << ", " << skippedCount(skipped) << ".\n";
    paths.push_back(path);
    names.push_back(name);
  }
  printWhereTheProgramLooks(paths, names);
  // The dictionary has been written in either case; 1 only tells that some entries of the list are
  // missing from it.
  return skipped == 0 ? exitClean : exitFindings;
}

int exportCommand(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, {"--tsv", "--excel", "--sep", "--lektion", "--force"});
  if (!args) return exitUsage;
  if (args->options.contains("--help")) {
    std::cout << helpText;
    return exitClean;
  }
  if (args->positional.empty() || args->positional.size() > 2) {
    std::cerr << "Aufruf: latein-vok export NAME.vok [DATEI] (Hilfe: latein-vok --help)\n";
    return exitUsage;
  }
  const bool tsv = args->options.contains("--tsv");
  const bool excel = args->options.contains("--excel");
  const auto separator = separatorOption(*args);
  // The tab-separated format is fixed, whereas --excel and --sep may be combined: the separator
  // then replaces the one of the Excel format and the rest of that format stays.
  if (tsv && (excel || separator)) {
    std::cerr << "latein-vok: --tsv lässt sich nicht mit " << (excel ? "--excel" : "--sep") << " verbinden.\n";
    return exitUsage;
  }
  if (separator && *separator == '\0') {
    std::cerr << "latein-vok: --sep erwartet , oder \";\" oder tab.\n";
    return exitUsage;
  }
  // A copy of the chosen preset, so that changing the separator does not affect the preset itself.
  vok::ExportFormat format = tsv ? vok::tsvFormat : excel ? vok::excelFormat : vok::csvFormat;
  if (separator) format.separator = *separator;
  std::optional<vok::LessonSelection> lessons;
  std::string lessonText;
  if (const auto lesson = args->options.find("--lektion"); lesson != args->options.end()) {
    lessonText = lesson->second;
    lessons = vok::LessonSelection::parse(lessonText);
    if (!lessons) {
      std::cerr << "latein-vok: --lektion erwartet Lektionen von 1 bis 9999: eine (5), einen Bereich (5-7) oder "
                   "eine Liste (3,5,8-10), nicht \""
                << shown(lessonText) << "\".\n";
      return exitUsage;
    }
  }
  const std::string& dictionary = args->positional[0];
  const auto bytes = readWholeFile(dictionary);
  if (!bytes) return exitUsage;
  std::vector<vok::Finding> problems;
  auto entries = vok::readDictionary(*bytes, problems);
  // Covers the whole dictionary, including lessons that the selection drops afterwards, and so
  // does the exit code at the end.
  printFindings(dictionary, problems);
  if (lessons) {
    std::erase_if(entries, [&](const vok::WordEntry& e) { return !lessons->contains(e.lesson); });
    // Reported only when a selection was made; most likely the lesson number is wrong, and an
    // empty file would hide that.
    if (entries.empty()) {
      std::cerr << "latein-vok: " << shown(dictionary) << " hat keine Einträge der Lektion"
                << (lessonText.find_first_of(",-") != std::string::npos ? "en " : " ") << shown(lessonText)
                << "; nichts wurde geschrieben.\n";
      return exitFindings;
    }
  }
  const std::string text = vok::exportText(entries, format);
  const bool toStandardOutput = args->positional.size() == 1 || args->positional[1] == "-";
  if (toStandardOutput) {
    if (!platform::writeAll(1, text)) {
      std::cerr << "latein-vok: die Standardausgabe kann nicht geschrieben werden: " << errorText() << ".\n";
      return exitUsage;
    }
  } else {
    const std::string& out = args->positional[1];
    // Tested before the check for an existing file, so that even --force cannot overwrite the
    // dictionary with its own export.
    if (sameFile(out, dictionary)) {
      std::cerr << "latein-vok: " << shown(out) << " ist das Wörterbuch selbst; bitte einen anderen Namen wählen.\n";
      return exitUsage;
    }
    if (exists(out) && !args->options.contains("--force")) {
      std::cerr << "latein-vok: " << shown(out) << " gibt es schon. Mit --force ersetzen.\n";
      return exitUsage;
    }
    if (!replaceFile(out, text)) return exitUsage;
    std::cerr << shown(out) << ": " << entryCount(entries.size()) << " geschrieben.\n";
  }
  return problems.empty() ? exitClean : exitFindings;
}

// The words whitakers-words does not know, or nullopt when it is missing. It
// runs once for all words, in a folder of its own (it writes files there).
std::optional<std::vector<std::string>> unknownLatinWords(const std::vector<std::string>& words) {
  // An array and not a pointer to the literal, because mkdtemp writes the chosen name into it.
  char folder[] = "/tmp/latein-vok-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return std::nullopt;
  // input carries the words to whitakers-words and output its answers back. Close-on-exec matters:
  // if the started program kept a copy of the write end of its own input, it would never see the
  // end of that input.
  int input[2];
  int output[2];
  if (::pipe2(input, O_CLOEXEC) != 0) return std::nullopt;
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    return std::nullopt;
  }
  const pid_t child = ::fork();
  // The copies made by dup2 on 0 and 1 survive the exec, while the original pipe ends close with
  // it. If the folder or the program cannot be used, the child ends with 127; _exit keeps it from
  // flushing output buffers inherited from the parent.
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
  // If whitakers-words is gone before it has read everything, the broken pipe hits this helper
  // process and not the main one.
  if (writer == 0) {
    platform::writeAll(input[1], text);
    ::_exit(0);
  }
  ::close(input[1]);
  std::string answer;
  // Reads until every write end is closed. That is why the parent closed its copy of output[1]
  // and, just above, its copy of input[1]; otherwise both sides would wait for each other.
  platform::readAll(output[0], answer);
  ::close(output[0]);
  // Used for both waits, so whitakers-words has to be the second one: the test below must see its
  // exit status and not that of the writer.
  int status = 0;
  ::waitpid(writer, &status, 0);
  ::waitpid(child, &status, 0);
  // rmdir removes only an empty folder, so the files the program left there go first.
  if (DIR* dir = ::opendir(folder)) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") ::unlink((std::string(folder) + "/" + name).c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(folder);
  // 127 is what the child returns when the start failed, so the caller can tell "not installed"
  // from "no unknown words", which gives an empty list.
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
  std::vector<std::string> unknown;
  std::size_t start = 0;
  // A last line without a line end is handled as well: end becomes the size of the answer, start
  // moves beyond it and the loop stops.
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
    // Takes the first word of the line: "=>foobar   ====   UNKNOWN" loses the prompt and gives
    // "foobar". If no space follows, last is npos and substr simply runs to the end.
    unknown.push_back(line.substr(first, last - first));
  }
  return unknown;
}

int checkCommand(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, {"--ohne-latein"});
  if (!args) return exitUsage;
  if (args->options.contains("--help")) {
    std::cout << helpText;
    return exitClean;
  }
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
    // The findings of this second reading are dropped, since the structure of the file is judged
    // by checkDictionary alone.
    std::vector<vok::Finding> unused;
    auto entries = vok::readDictionary(*bytes, unused);
    // Limits the Latin check to the first soundEntries entries. The min is needed because resize
    // to a larger number would add empty entries.
    entries.resize(std::min(entries.size(), check.soundEntries));
    const auto words = vok::latinWords(entries);
    if (const auto unknown = unknownLatinWords(words)) {
      for (const std::string& word : *unknown) {
        int line = 0;
        // whitakers-words names the word but not its place, so the line is looked up: it is that
        // of the first entry whose Latin, in small letters, contains the word. Later entries with
        // the same word are not named.
        for (const vok::WordEntry& e : entries) {
          std::string lower = e.latin;
          // Changes only A to Z and leaves every other byte alone, so UTF-8 letters stay intact.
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
      // A missing whitakers-words is a notice and not a finding; the exit code still depends on
      // the dictionary alone.
      std::cerr << shown(file)
                << ": whitakers-words ist nicht installiert; die lateinischen Wörter wurden nicht geprüft.\n";
    }
  }
  // The Latin findings were appended at the end and are now moved among the others by line;
  // findings of one line keep their order.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const vok::Finding& a, const vok::Finding& b) { return a.line < b.line; });
  printFindings(file, findings);
  if (findings.empty()) std::cerr << shown(file) << ": in Ordnung.\n";
  return findings.empty() ? exitClean : exitFindings;
}

formats::DayNumber localToday() {
  const std::time_t now = std::time(nullptr);
  // The day is the local one, so cards become due at local midnight. tm counts years from 1900 and
  // months from 0: 14 September 2026 arrives as 126, 8 and 14.
  std::tm local{};
  localtime_r(&now, &local);
  return formats::dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Collects the tables of all dictionaries in one string and prints it at the end. An error in the
// third file therefore ends the command without any partial table on stdout.
int standCommand(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, {"--csv", "--datum"});
  if (!args) return exitUsage;
  if (args->options.contains("--help")) {
    std::cout << helpText;
    return exitClean;
  }
  if (args->positional.empty()) {
    std::cerr << "Aufruf: latein-vok stand NAME.vok [NAME.vok ...] (Hilfe: latein-vok --help)\n";
    return exitUsage;
  }
  formats::DayNumber today = localToday();
  if (const auto date = args->options.find("--datum"); date != args->options.end()) {
    const auto day = formats::parseDate(date->second);
    if (!day) {
      std::cerr << "latein-vok: --datum erwartet einen Tag wie 2026-09-14, nicht \"" << shown(date->second) << "\".\n";
      return exitUsage;
    }
    today = *day;
  }
  const bool csv = args->options.contains("--csv");
  // The CSV header appears once, before the rows of the first dictionary; the file column tells
  // the rows of several dictionaries apart.
  std::string out = csv ? vok::standingCsvHeader() : "";
  int result = exitClean;
  for (const std::string& dictionary : args->positional) {
    // Also guarantees the four characters that are cut off below for the card box name, and turns
    // "-" away.
    if (!dictionary.ends_with(formats::dictionaryExtension)) {
      std::cerr << "latein-vok: " << shown(dictionary) << " ist kein Wörterbuch (NAME.vok).\n";
      return exitUsage;
    }
    const auto bytes = readWholeFile(dictionary);
    if (!bytes) return exitUsage;
    // The 4 is the length of ".vok": "klasse/a.vok" leads to "klasse/a.kar" in the same folder.
    const std::string cardBoxPath =
        dictionary.substr(0, dictionary.size() - 4) + std::string(formats::cardBoxExtension);
    std::optional<std::string> cardBox;
    // No card box is normal for a dictionary that was never practised and doesn't affect the exit
    // code. One that exists but cannot be read stops the command, because counting all its words
    // as new would be wrong.
    if (exists(cardBoxPath)) {
      cardBox = readWholeFile(cardBoxPath);
      if (!cardBox) return exitUsage;
    } else {
      std::cerr << "latein-vok: " << shown(cardBoxPath)
                << " gibt es nicht: mit diesem Wörterbuch wurde noch nicht mit Karteikasten geübt; alle Wörter "
                   "stehen in Fach 1.\n";
    }
    // A missing card box is passed on as nullopt, which differs from an existing but empty one.
    // The view points into cardBox, which lives until the end of this round of the loop.
    const vok::Standing standing =
        vok::boxStanding(*bytes, cardBox ? std::optional<std::string_view>(*cardBox) : std::nullopt, today);
    if (standing.badRecords > 0) {
      std::cerr << "latein-vok: " << shown(cardBoxPath) << ": " << vok::germanNumber(standing.badRecords)
                << (standing.badRecords == 1 ? " Eintrag ist unlesbar; dieses Wort zählt"
                                             : " Einträge sind unlesbar; diese Wörter zählen")
                << " als neu in Fach 1.\n";
      // Never set back, so one damaged card box among several decides the exit code, though all
      // tables are still printed.
      result = exitFindings;
    }
    if (csv) {
      out += vok::standingCsv(shown(dictionary), standing);
    } else {
      // Puts a blank line between tables but none before the first.
      if (!out.empty()) out += "\n";
      out += vok::standingTable(shown(dictionary), standing, today);
    }
  }
  if (!platform::writeAll(1, out)) {
    std::cerr << "latein-vok: die Standardausgabe kann nicht geschrieben werden: " << errorText() << ".\n";
    return exitUsage;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // Without a command the help goes to stderr with code 2, whereas a help that was asked for goes
  // to stdout with code 0 and can be piped into a pager.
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
  // The commands get the full argv, because parseArguments skips the program and command name
  // itself.
  if (command == "import") return importCommand(argc, argv);
  if (command == "export") return exportCommand(argc, argv);
  if (command == "check") return checkCommand(argc, argv);
  if (command == "stand") return standCommand(argc, argv);
  std::cerr << "latein-vok: unbekannter Befehl \"" << shown(command) << "\" (Hilfe: latein-vok --help)\n";
  return exitUsage;
}
