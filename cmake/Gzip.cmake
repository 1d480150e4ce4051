# Compresses a file the way Debian wants documentation and man pages: best compression, and no
# name or time stamp inside, so the same input always gives the same bytes.
#
#   cmake -DINPUT=page.1 -DOUTPUT=page.1.gz -P Gzip.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var INPUT OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Gzip.cmake: ${var} is not set")
  endif()
endforeach()

find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${INPUT} OUTPUT_FILE ${OUTPUT}.part RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "Gzip.cmake: gzip failed on ${INPUT} (${result})")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
