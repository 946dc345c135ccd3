file(REMOVE_RECURSE
  "liboutput.a"
)
