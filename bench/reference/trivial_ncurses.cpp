// The reference for the terminal program's start-up: the least an ncurses
// program does to show a screen and wait for a key.
#include <ncursesw/curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  mvaddstr(0, 0, "bereit");
  refresh();
  getch();
  endwin();
  return 0;
}
