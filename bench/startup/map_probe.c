// Starts a program and prints four figures of its start, separated by blanks: the milliseconds
// from the start until it maps a top-level window on the X display, the milliseconds until its
// first complete paint, its resident memory in KiB once painted, and the milliseconds its threads
// have run on a processor by then (less disturbed than the others by a busy machine; the X
// server's and, under Wine, the wineserver's work are not in it). Then ends the program.
// The first complete paint is the last change to the window's pixels before they stay unchanged
// for quietMs: the X server reports every drawing into the window (the DAMAGE extension), so the
// probe waits without polling and costs the program nothing. Neither program compared may blink
// a text cursor, which would change the pixels every half second.
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const int quietMs = 500;
static const double giveUpMs = 10000;

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long rss_kib(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  char line[256];
  long kib = -1;
  while (f && fgets(line, sizeof line, f)) {
    if (sscanf(line, "VmRSS: %ld", &kib) == 1) {
      break;
    }
  }
  if (f) {
    fclose(f);
  }
  return kib;
}

// The time all the process's threads have run, from the scheduler's statistics.
static double cpu_ms(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR* tasks = opendir(path);
  double ns = 0;
  struct dirent* task;
  while (tasks && (task = readdir(tasks)) != NULL) {
    char stat[400];
    snprintf(stat, sizeof stat, "%s/%s/schedstat", path, task->d_name);
    FILE* f = fopen(stat, "r");
    unsigned long long ran = 0;
    if (f && fscanf(f, "%llu", &ran) == 1) {
      ns += (double)ran;
    }
    if (f) {
      fclose(f);
    }
  }
  if (tasks) {
    closedir(tasks);
  }
  return ns / 1e6;
}

// Waits until the window's pixels have not changed for quietMs; returns when they last changed.
static double last_damage(Display* display, Window window, int damage_event, double since) {
  Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
  XSync(display, False);
  double last = since;
  struct pollfd x = {ConnectionNumber(display), POLLIN, 0};
  while (now_ms() - since < giveUpMs) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == damage_event + XDamageNotify) {
        last = now_ms();
      }
    }
    const int wait = (int)(last + quietMs - now_ms());
    if (wait <= 0 || poll(&x, 1, wait) == 0) {
      break;
    }
  }
  XDamageDestroy(display, damage);
  return last;
}

// The window may be gone before the probe has finished with it (a program that ends early):
// then the damage object went with it, which is no fault of the measurement.
static int ignore_error(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

int main(int argc, char* argv[]) {
  if (argc < 2) {
    fprintf(stderr, "usage: map_probe PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  int damage_event = 0;
  int damage_error = 0;
  if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error)) {
    fprintf(stderr, "map_probe: no X display with the DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(ignore_error);
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != MapNotify || event.xmap.event != root);
  const double mapped = now_ms();
  const double painted = last_damage(display, event.xmap.window, damage_event, mapped);

  const long kib = rss_kib(pid);
  const double cpu = cpu_ms(pid);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  printf("%.1f %.1f %ld %.1f\n", mapped - start, painted - start, kib, cpu);
  XCloseDisplay(display);
  return 0;
}
