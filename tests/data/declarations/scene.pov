// header comment
#declare T0 = texture { pigment { rgb <1,1,1> } }
  #declare  Count=3; // three
// #declare Old = 1;
#declareX=1;
#declare
#declare 
#declare Reunion = 2;
#declare After = 1;
sphere {
<0,0,0>, 1
translate <0,0,0>
pigment { rgb <1,1,1> }
}
}
