file(REMOVE_RECURSE
  "libencoding.a"
)
