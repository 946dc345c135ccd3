file(REMOVE_RECURSE
  "libencode_command.a"
)
