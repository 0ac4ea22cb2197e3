# Read by CTest after the console tests are listed. A run of the window walk:
# WindowWalkRun.BeginsARun first (a new run, the records of earlier ones
# gone), then every row, each recording what it reached under that run,
# then the reach checks over those records, then WindowWalkRun.EndsTheRun
# (a check run alone afterwards finds no run). Run alone, a check brings
# the rest along.
foreach(test IN LISTS kestrun_tests_TESTS)
  if(test STREQUAL "WindowWalkRun.BeginsARun")
    set_tests_properties("${test}" PROPERTIES FIXTURES_SETUP kestrun_walk_run)
  elseif(test STREQUAL "WindowWalkRun.EndsTheRun")
    set_tests_properties("${test}" PROPERTIES FIXTURES_CLEANUP kestrun_walk_run)
  elseif(test MATCHES "/WindowWalk\\.")
    # A row runs a dozen rounds against its own MC: 90 s on an idle machine
    # for the longest; the limit only stops a hang.
    set_tests_properties("${test}" PROPERTIES FIXTURES_SETUP kestrun_window_walk FIXTURES_REQUIRED kestrun_walk_run
                                              TIMEOUT 600)
  elseif(test MATCHES "^WindowWalkReach\\.")
    set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED "kestrun_window_walk;kestrun_walk_run")
  endif()
endforeach()
