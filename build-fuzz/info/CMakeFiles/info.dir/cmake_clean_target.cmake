file(REMOVE_RECURSE
  "libinfo.a"
)
