file(REMOVE_RECURSE
  "libstrivo_settings.a"
)
