file(REMOVE_RECURSE
  "libstrivo_app.a"
)
