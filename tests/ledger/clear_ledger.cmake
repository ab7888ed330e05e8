# cmake -DLEDGER=<folder> -P clear_ledger.cmake: empties the ledger and stamps the run that starts, so that
# the check after it counts only the files that this run's tests write.
if(NOT LEDGER)
  message(FATAL_ERROR "LEDGER names the folder to clear")
endif()
file(REMOVE_RECURSE ${LEDGER})
string(TIMESTAMP started "%Y%m%dT%H%M%SZ" UTC)
string(RANDOM LENGTH 12 tail)
file(WRITE ${LEDGER}/.run "${started}-${tail}\n")
