# The program's one version, fixed when the build is configured: "2.YY.MM.DD" from the build date
# (SOURCE_DATE_EPOCH when set, for reproducible builds). The About box shows it, the Debian package
# and the Windows resources carry it, and the program's version string ("2.YY.MM.DD-D") is derived
# from the same date text through the generated header CorvaneVersion.h.
string(TIMESTAMP CORVANE_BUILD_YEAR "%Y" UTC)
string(TIMESTAMP CORVANE_BUILD_MONTH "%m" UTC)
string(TIMESTAMP CORVANE_BUILD_DAY "%d" UTC)
math(EXPR _corvane_year "${CORVANE_BUILD_YEAR} - 2000")
if(_corvane_year LESS 10)
  set(_corvane_year "0${_corvane_year}")
endif()
set(CORVANE_VERSION "2.${_corvane_year}.${CORVANE_BUILD_MONTH}.${CORVANE_BUILD_DAY}")
# The date in the compiler's own text form ("Jul  7 2022"), which the program reads its version from.
set(_corvane_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR _corvane_month_index "${CORVANE_BUILD_MONTH} - 1")
list(GET _corvane_months ${_corvane_month_index} _corvane_month_name)
math(EXPR _corvane_day "${CORVANE_BUILD_DAY}")
if(_corvane_day LESS 10)
  set(_corvane_day " ${_corvane_day}")
endif()
set(CORVANE_BUILD_DATE "${_corvane_month_name} ${_corvane_day} ${CORVANE_BUILD_YEAR}")
unset(_corvane_year)
unset(_corvane_months)
unset(_corvane_month_index)
unset(_corvane_month_name)
unset(_corvane_day)
