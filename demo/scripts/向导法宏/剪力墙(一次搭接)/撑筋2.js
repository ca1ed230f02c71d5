// Support bars of a manual arrangement (CJGFJS 2): Q2's are arranged automatically (撑筋1), so the demo leaves this rule out; it needs no shared script, so it never applies.
