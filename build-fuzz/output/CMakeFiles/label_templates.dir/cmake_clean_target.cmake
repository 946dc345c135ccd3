file(REMOVE_RECURSE
  "liblabel_templates.a"
)
