union {
sphere {
<0,0,0>, R1
translate <1,2,3>
pigment { rgb <1,0,0> }
finish { ambient 0.1 }
}
cylinder {
<1,0,0>, <2,1,1>, 0.25
pigment { rgb <0,0.5,1> }
finish { ambient 0.1 }
}
cone {
<1,1,0>, 0.5 <3,3,-1>, 0.2
pigment { rgb <0,0.5,1> }
finish { ambient 0.1 }
}
}
