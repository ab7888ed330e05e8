# cmake -DLEDGER=<folder> -P clear_ledger.cmake: empties the ledger and stamps the run that starts, so that
# the check after it counts only the files that this run's tests write. The run is the ctest that started
# this script, named as the tests name it, so that a stamp left by a run that never got to its check counts
# for no later one.
if(NOT LEDGER)
  message(FATAL_ERROR "LEDGER names the folder to clear")
endif()

# The 20 fields after the process's name, which sits in parentheses and may hold spaces.
function(process_fields pid out)
  file(READ /proc/${pid}/stat stat)
  string(REGEX REPLACE "^.*\\) " "" rest "${stat}")
  string(REPLACE " " ";" fields "${rest}")
  set(${out} "${fields}" PARENT_SCOPE)
endfunction()

process_fields(self own)
list(GET own 1 runner)
process_fields(${runner} theirs)
list(GET theirs 19 runner_start)

file(REMOVE_RECURSE ${LEDGER})
string(TIMESTAMP started "%Y%m%dT%H%M%SZ" UTC)
string(RANDOM LENGTH 12 tail)
file(WRITE ${LEDGER}/.run "${started}-${tail}\n${runner}:${runner_start}\n")
