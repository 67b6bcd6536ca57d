# The Win32 cores of the ports: plain C++ over user32, advapi32, kernel32, shell32
# and winmm, no Qt. The program's Windows build compiles them into its platform
# libraries; the mingw-w64 contract build (tests/win32) compiles them on their own.
set(ORVANTA_WIN32_CORE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORVANTA_WIN32_CORE_SOURCES
  ${ORVANTA_WIN32_CORE_DIR}/WindowCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32WindowCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32WindowCore_win32.cpp
  ${ORVANTA_WIN32_CORE_DIR}/RegistryCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32RegistryCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32RegistryCore_win32.cpp
  ${ORVANTA_WIN32_CORE_DIR}/ProcessCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32ProcessCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32ProcessCore_win32.cpp
  ${ORVANTA_WIN32_CORE_DIR}/LauncherCore.h
  ${ORVANTA_WIN32_CORE_DIR}/WindowsCommandLine.h
  ${ORVANTA_WIN32_CORE_DIR}/WindowsCommandLine.cpp
  ${ORVANTA_WIN32_CORE_DIR}/Win32LauncherCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32LauncherCore_win32.cpp
  ${ORVANTA_WIN32_CORE_DIR}/TerminationCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32TerminationCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32TerminationCore_win32.cpp)
set(ORVANTA_WIN32_SOUND_CORE_SOURCES
  ${ORVANTA_WIN32_CORE_DIR}/SoundCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32SoundCore.h
  ${ORVANTA_WIN32_CORE_DIR}/Win32SoundCore_win32.cpp)
set(ORVANTA_WIN32_CORE_LIBRARIES user32 advapi32 shell32)
set(ORVANTA_WIN32_SOUND_CORE_LIBRARIES winmm)
