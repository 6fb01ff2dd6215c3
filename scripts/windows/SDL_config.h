// SPDX-License-Identifier: GPL-3.0-or-later
/* SDL 1.2's configuration as a MinGW-w64 build of SDL has it, for the
   syntax-level Windows check (scripts/check-windows.sh): Debian's own
   SDL_config.h describes the Linux library (X11 video, ALSA audio), under
   which SDL_syswm.h would want Xlib. Only what the headers test is set. */
#ifndef _SDL_config_h
#define _SDL_config_h

#include "SDL_platform.h"

#define SDL_HAS_64BIT_TYPE 1

#define HAVE_STDIO_H 1
#define STDC_HEADERS 1
#define HAVE_STDLIB_H 1
#define HAVE_STDDEF_H 1
#define HAVE_STDARG_H 1
#define HAVE_STRING_H 1
#define HAVE_INTTYPES_H 1
#define HAVE_STDINT_H 1
#define HAVE_CTYPE_H 1
#define HAVE_SYS_TYPES_H 1

#define HAVE_MALLOC 1
#define HAVE_CALLOC 1
#define HAVE_REALLOC 1
#define HAVE_FREE 1
#define HAVE_GETENV 1
#define HAVE_PUTENV 1
#define HAVE_QSORT 1
#define HAVE_ABS 1
#define HAVE_MEMSET 1
#define HAVE_MEMCPY 1
#define HAVE_MEMMOVE 1
#define HAVE_MEMCMP 1
#define HAVE_STRLEN 1
#define HAVE_STRCHR 1
#define HAVE_STRRCHR 1
#define HAVE_STRSTR 1
#define HAVE_STRTOL 1
#define HAVE_STRTOD 1
#define HAVE_ATOI 1
#define HAVE_ATOF 1
#define HAVE_STRCMP 1
#define HAVE_STRNCMP 1
#define HAVE_SNPRINTF 1
#define HAVE_VSNPRINTF 1

#define SDL_AUDIO_DRIVER_DSOUND 1
#define SDL_AUDIO_DRIVER_WAVEOUT 1
#define SDL_CDROM_WIN32 1
#define SDL_JOYSTICK_WINMM 1
#define SDL_LOADSO_WIN32 1
#define SDL_THREAD_WIN32 1
#define SDL_TIMER_WIN32 1
#define SDL_VIDEO_DRIVER_DDRAW 1
#define SDL_VIDEO_DRIVER_WINDIB 1

#endif /* _SDL_config_h */
